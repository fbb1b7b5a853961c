"""The bands that a sorted list of rows (or columns) makes: runs in which no two neighbours lie more than GAP apart,
as (first, last) pairs, so that the noise of an old television does not split a box or a line of text in two."""


def bands(rows, gap=3):
    found = []
    for row in rows:
        if found and row - found[-1][1] <= gap:
            found[-1] = (found[-1][0], row)
        else:
            found.append((row, row))
    return found
