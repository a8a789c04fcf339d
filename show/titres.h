#pragma once
// The captions of Label1: the title of a drawn image, of a history entry
// reached while browsing, and of a replayed entry.
#include <cstdint>
#include <string>

// mode: item of RadioGroup_titre_ecran (0 rien, 1 répertoire, 2 répertoire + nom).
// Drawing: "(i/nb)  last folder" [+ " \ name"]; dots become spaces.
std::string titre_tirage(int mode, int32_t i, int32_t nb_img, const std::string& img_crt);
// Browsing: " " / " [idx / nb]  folder" / " [idx]  path"; dots become spaces.
std::string titre_navigation(int mode, int32_t idx_passee, int32_t nb_img, const std::string& img_crt);
// Replay: the full path, dots turned into commas.
std::string titre_rejeu(const std::string& img);
