#pragma once
// The folders of a walk read ahead by worker threads. Each folder's listing,
// with the stat and the filters of its entries, becomes a result that the
// calling thread then takes, in the order of a one-thread depth-first walk,
// to count the entries and append the images: the index and everything the
// window sees come out as one thread would have made them.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/identite_fichier.h"

// The folders from a root down to a folder's parent, nearest first, for the
// guard against links back up: shared by everything below them.
struct Tancetres {
    Tidentite identite;
    std::shared_ptr<const Tancetres> au_dessus;
};

// One folder, and what its listing gave, entry by entry in listing order.
struct Tdossier_lu {
    // What an entry asks of the walk besides being counted.
    enum Tpas : uint8_t { compte = 0, ecartee = 1, retenue = 2, descente = 4 };

    Tdossier_lu(std::string chemin, std::shared_ptr<const Tancetres> dessus)
        : rep(std::move(chemin)), ancetres(std::move(dessus))
    {
    }

    std::string rep;
    std::shared_ptr<const Tancetres> ancetres;

    // Filled by whoever reads the folder.
    std::vector<uint8_t> pas;                                  // one per entry
    std::string noms;                                          // the retained images' names, end to end
    std::vector<uint8_t> longueurs;                            // their lengths, at most 80
    std::vector<std::shared_ptr<Tdossier_lu>> sous_dossiers;   // one per descente, in order
    std::exception_ptr erreur;

private:
    friend class Tlecteurs_dossiers;
    static constexpr int a_lire = 0, en_lecture = 1, lu = 2;
    std::atomic<int> etat_{a_lire};
};

class Tlecteurs_dossiers {
public:
    // Reads one folder into its result; sur_l_appelant says it runs on the
    // thread that made this object (which may then handle its events).
    using Tlecture = std::function<void(Tdossier_lu&, bool sur_l_appelant)>;

    // nb_fils worker threads; below 2 none, and the caller reads every folder.
    Tlecteurs_dossiers(std::size_t nb_fils, Tlecture lire);
    // Tells the workers to stop (abandonne() turns true) and waits for them.
    ~Tlecteurs_dossiers();
    Tlecteurs_dossiers(const Tlecteurs_dossiers&) = delete;
    Tlecteurs_dossiers& operator=(const Tlecteurs_dossiers&) = delete;

    // For the reading to look at between entries: the walk is over, what is
    // read from now on is never taken.
    bool abandonne() const { return abandon_.load(std::memory_order_relaxed); }

    // Returns once d is read: read here when no worker has taken it, else
    // waited for, with patienter called every few milliseconds (the window
    // handles its events there); when it says false, gives up and returns
    // false. Its subfolders go to the workers once it is read. Raises
    // the error its reading met, on this thread.
    [[nodiscard]] bool obtenir(Tdossier_lu& d, const std::function<bool()>& patienter);

private:
    void travailler();
    bool lire_si_libre(Tdossier_lu& d, bool sur_l_appelant);

    Tlecture lire_;
    std::atomic<bool> abandon_{false};
    std::mutex verrou_;
    std::condition_variable travail_;   // a folder to read, or the end
    std::condition_variable lu_;        // the folder the caller waits for is read
    // Newest on top, each folder's first subfolder topmost: taken from the
    // top, folders are read about in the order the walk wants them.
    std::vector<std::shared_ptr<Tdossier_lu>> pile_;
    const Tdossier_lu* attendu_ = nullptr;
    std::size_t nb_fils_ = 0;
    // Last: joined before what they use goes.
    std::vector<std::thread> fils_;
};
