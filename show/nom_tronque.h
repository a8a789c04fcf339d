#pragma once
// The index keeps file names to their first 80 characters; a longer name
// stored so names no file. This finds the file it was cut from.
#include <string>

// chemin itself when it exists or its name is not exactly 80 characters long;
// else the first file of its folder, in listing order, whose name begins with
// those 80 characters; else chemin (which then counts as missing).
std::string resoudre_nom_tronque(const std::string& chemin);
