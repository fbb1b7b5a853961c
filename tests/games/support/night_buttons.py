"""The night house's buttons in its pictures: the plum of a button, from LEAST red up, or the warm brown of the chosen
one, which the arrows and Return work."""


def button(colour, least=36):
    plum = colour[0] >= least and colour[2] - colour[1] >= 8 and colour[0] - colour[1] >= 4
    chosen = colour[0] >= 70 and colour[0] - colour[2] >= 35 and colour[1] - colour[2] >= 15
    return plum or chosen
