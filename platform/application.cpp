#include "platform/application.h"

#include <QLibraryInfo>
#include <QTranslator>

void montrer_erreur(const std::exception& e)
{
    messagerie().erreur(e.what());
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
    // An error ends the operation that raised it, never the program.
    try {
        return QApplication::notify(destinataire, evenement);
    } catch (const std::exception& e) {
        montrer_erreur(e);
    } catch (...) {
        messagerie().erreur("Erreur inattendue");
    }
    return false;
}
