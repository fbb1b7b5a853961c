"""The bar of keys along the bottom of a game's picture, told apart from state to state by where its text lies."""

from picture import Picture


def text_ends(path, rows, lightness):
    """The first and last column of the bar's letters, lighter than `lightness` in every channel within `rows`."""
    picture = Picture(path)
    columns = [x for x in range(picture.width) if any(min(picture.colour(x, y)) > lightness for y in rows)]
    return (columns[0], columns[-1]) if columns else None


def alike(names, ends):
    """The states, named, whose bars end where an earlier one's do."""
    return [f"{names[i]} and {names[j]}" for i in range(len(ends)) for j in range(i) if ends[i] == ends[j]]
