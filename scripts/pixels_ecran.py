#!/usr/bin/env python3
"""Counts the pixels of one colour in a screen dump of xwd (read on standard
input) and prints that count and the number of pixels of the screen.

    xwd -root -silent | scripts/pixels_ecran.py R,G,B [ECART] [--png FICHIER]

ECART (default 12) is how far each component may stray: a JPEG of one flat
colour comes back a little off. --png also writes the dump as a PNG.
"""
import struct
import sys
import zlib


def lire_xwd(donnees):
    """The width, the height and the red, green and blue bytes of every pixel."""
    # The header is 25 32-bit words, most significant byte first.
    champs = struct.unpack(">25I", donnees[:100])
    (taille_entete, version, _format, _profondeur, largeur, hauteur, _xoffset, ordre,
     _unite, _ordre_bits, _bourrage, bits_pixel, octets_ligne, _classe,
     masque_r, masque_v, masque_b, _bits_rgb, _entrees, nb_couleurs) = champs[:20]
    # 24-bit pixels come packed in lines as long as those of 32-bit ones.
    octets_pixel = bits_pixel // 8
    if version != 7 or bits_pixel not in (24, 32) or octets_ligne < octets_pixel * largeur:
        sys.exit(f"pixels_ecran: xwd version {version}, {bits_pixel} bits per pixel, "
                 f"{octets_ligne} bytes a line of {largeur}: not read")
    debut = taille_entete + 12 * nb_couleurs
    pixels = donnees[debut:debut + octets_ligne * hauteur]
    if len(pixels) < octets_ligne * hauteur:
        sys.exit("pixels_ecran: the dump is cut short")
    utile = octets_pixel * largeur
    if octets_ligne != utile:
        pixels = b"".join(pixels[y * octets_ligne:y * octets_ligne + utile] for y in range(hauteur))
    canaux = []
    for masque in (masque_r, masque_v, masque_b):
        octet = ((masque & -masque).bit_length() - 1) // 8
        canaux.append(pixels[octet if ordre == 0 else octets_pixel - 1 - octet::octets_pixel])
    return largeur, hauteur, canaux


def ecrire_png(chemin, largeur, hauteur, canaux):
    rgb = bytearray(3 * largeur * hauteur)
    for i, canal in enumerate(canaux):
        rgb[i::3] = canal
    ligne = 3 * largeur
    brut = b"".join(b"\0" + rgb[y * ligne:(y + 1) * ligne] for y in range(hauteur))

    def morceau(sorte, contenu):
        return (struct.pack(">I", len(contenu)) + sorte + contenu +
                struct.pack(">I", zlib.crc32(sorte + contenu) & 0xFFFFFFFF))

    with open(chemin, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(morceau(b"IHDR", struct.pack(">IIBBBBB", largeur, hauteur, 8, 2, 0, 0, 0)))
        f.write(morceau(b"IDAT", zlib.compress(brut, 6)))
        f.write(morceau(b"IEND", b""))


def compter(canaux, couleur, ecart):
    # Each component becomes one bit per pixel (1 when near enough); the
    # pixels of the colour are those whose three bits are set.
    bits = -1
    for canal, valeur in zip(canaux, couleur):
        table = bytes(1 if abs(v - valeur) <= ecart else 0 for v in range(256))
        bits &= int.from_bytes(canal.translate(table), "little")
    return bin(bits).count("1")


def main():
    arguments = sys.argv[1:]
    png = None
    if "--png" in arguments:
        i = arguments.index("--png")
        png = arguments[i + 1]
        del arguments[i:i + 2]
    if not arguments:
        sys.exit(__doc__)
    couleur = tuple(int(c) for c in arguments[0].split(","))
    ecart = int(arguments[1]) if len(arguments) > 1 else 12
    largeur, hauteur, canaux = lire_xwd(sys.stdin.buffer.read())
    compte = compter(canaux, couleur, ecart)
    if png:
        ecrire_png(png, largeur, hauteur, canaux)
    print(compte, largeur * hauteur)


if __name__ == "__main__":
    main()
