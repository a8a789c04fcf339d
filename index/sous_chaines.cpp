#include "index/sous_chaines.h"

#include <algorithm>

// std::string orders by char_traits<char>, which compares bytes as unsigned:
// the sort and the search below agree with the byte order of the texts.

Tsous_chaines::Tsous_chaines(std::vector<std::string> aiguilles)
{
    std::erase_if(aiguilles, [](const std::string& a) { return a.empty(); });
    std::sort(aiguilles.begin(), aiguilles.end());
    aiguilles.erase(std::unique(aiguilles.begin(), aiguilles.end()), aiguilles.end());
    aiguilles_ = std::move(aiguilles);

    // In sorted order a text comes after the texts that begin it, and every
    // text between them begins with them too: a stack of the prefixes of the
    // previous text gives the longest prefix of the current one.
    plus_long_prefixe_.assign(aiguilles_.size(), -1);
    std::vector<int> pile;
    for (std::size_t k = 0; k < aiguilles_.size(); ++k) {
        const std::string& a = aiguilles_[k];
        while (!pile.empty() && !a.starts_with(aiguilles_[static_cast<std::size_t>(pile.back())])) pile.pop_back();
        if (!pile.empty()) plus_long_prefixe_[k] = pile.back();
        pile.push_back(static_cast<int>(k));

        const auto premier = static_cast<unsigned char>(a[0]);
        if (a.size() == 1) un_octet_.set(premier);
        else deux_octets_.set(premier << 8 | static_cast<unsigned char>(a[1]));
    }
}

bool Tsous_chaines::trouve_dans(std::string_view texte) const
{
    if (aiguilles_.empty()) return false;
    const auto* octets = reinterpret_cast<const unsigned char*>(texte.data());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (un_octet_[octets[i]]) return true;
        if (i + 1 < texte.size() && deux_octets_[octets[i] << 8 | octets[i + 1]] && prefixe_de(texte.substr(i)))
            return true;
    }
    return false;
}

// Whether a text of the set begins suite.
bool Tsous_chaines::prefixe_de(std::string_view suite) const
{
    // Every text that begins suite also begins the greatest text not above
    // suite, so only that text and its chain of prefixes need looking at.
    const auto it = std::upper_bound(aiguilles_.begin(), aiguilles_.end(), suite,
                                     [](std::string_view s, const std::string& a) { return s < a; });
    if (it == aiguilles_.begin()) return false;
    int k = static_cast<int>(it - aiguilles_.begin()) - 1;
    const std::string& plus_grand = aiguilles_[static_cast<std::size_t>(k)];
    const std::size_t n = std::min(plus_grand.size(), suite.size());
    const std::size_t commun =
        static_cast<std::size_t>(std::mismatch(plus_grand.begin(), plus_grand.begin() + static_cast<std::ptrdiff_t>(n),
                                               suite.begin())
                                     .first -
                                 plus_grand.begin());
    while (k >= 0 && aiguilles_[static_cast<std::size_t>(k)].size() > commun)
        k = plus_long_prefixe_[static_cast<std::size_t>(k)];
    return k >= 0;
}
