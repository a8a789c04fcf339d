#include "platform/fenetre_hote.h"
std::optional<Ttaille_fenetre> taille_fenetre_hote(uint64_t) { return std::nullopt; }
