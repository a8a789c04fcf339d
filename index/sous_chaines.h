#pragma once
// Whether a text contains any of a fixed set of texts. The exclusion lists may
// hold a thousand items and are tried on every candidate of a walk of a
// million files: one find per item would cost half a minute, this costs one
// pass over the path.
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

class Tsous_chaines {
public:
    Tsous_chaines() = default;
    // Empty texts are dropped: they never match.
    explicit Tsous_chaines(std::vector<std::string> aiguilles);

    bool vide() const { return aiguilles_.empty(); }
    // True when one of the texts occurs in texte, byte for byte.
    bool trouve_dans(std::string_view texte) const;

private:
    bool prefixe_de(std::string_view suite) const;

    // Sorted by bytes, each once.
    std::vector<std::string> aiguilles_;
    // For each text, the longest other text of the set that begins it, or -1.
    std::vector<int> plus_long_prefixe_;
    // The first byte (texts of one byte) and the first two bytes (the others)
    // of the texts: most positions of a path start none of them.
    std::bitset<256> un_octet_;
    std::bitset<65536> deux_octets_;
};
