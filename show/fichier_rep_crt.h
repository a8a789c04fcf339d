#pragma once
// The pending one-folder list (image_rep_crt.txt, written from outside): its
// first line is a folder, every further line a file name in it; each drawing
// pass shows the next name and takes it off the list.
#include <optional>
#include <string>

// The next listed image, its line removed from the file (rewritten whole);
// with fewer than two lines the file is deleted and nothing is returned.
// Nothing either when the file does not exist.
std::optional<std::string> prendre_image_rep_crt(const std::string& chemin_fichier);
// The same image, the file left untouched (to prepare it ahead).
std::optional<std::string> apercu_image_rep_crt(const std::string& chemin_fichier);
