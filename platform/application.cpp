#include "platform/application.h"

#include <QLibraryInfo>
#include <QTranslator>

void montrer_erreur(const std::exception& e)
{
    messagerie().erreur(e.what());
}

void a_l_abri(const std::function<void()>& operation) noexcept
{
    try {
        operation();
    } catch (const std::exception& e) {
        montrer_erreur(e);
    } catch (...) {
        messagerie().erreur("Erreur inattendue");
    }
}

namespace {
uint64_t livraison = 0;
uint64_t nb_livraisons = 0;
}  // namespace

uint64_t livraison_en_cours()
{
    return livraison;
}

Tapplication::Tapplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // Standard dialogs (folder and file choosers) speak French too.
    auto* traduction = new QTranslator(this);
    if (traduction->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(traduction);
    precedente_ = definir_messagerie(&boites_);
}

Tapplication::~Tapplication()
{
    definir_messagerie(precedente_);
}

bool Tapplication::notify(QObject* destinataire, QEvent* evenement)
{
    // Handlers catch at their own edge; this only keeps an error that one of
    // them missed from ending the program where Qt lets it through.
    bool traite = false;
    const uint64_t englobante = livraison;
    livraison = ++nb_livraisons;
    a_l_abri([&] { traite = QApplication::notify(destinataire, evenement); });
    livraison = englobante;
    return traite;
}
