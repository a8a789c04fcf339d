#pragma once
// The folder chooser of the window layer: Qt's own folder dialog, which
// offers to create a folder that the user typed and that does not exist.
#include <QFileDialog>
#include <exception>

#include "platform/dialogue_repertoire.h"

class Tfenetre_choix_repertoire : public QFileDialog {
    Q_OBJECT
public:
    // Opens on the current folder, as no folder is given.
    explicit Tfenetre_choix_repertoire(QWidget* parent = nullptr);
    // A creation that failed closes the dialog; its error waits here for the caller.
    std::exception_ptr erreur() const { return erreur_; }

public slots:
    // A missing folder is created first, the user asked (Oui / Non: Non goes
    // back to the dialog).
    void accept() override;

private:
    std::exception_ptr erreur_;
};

// What the dialog returned, told as the program keeps it.
Trepertoire_choisi repertoire_choisi(const QString& chemin);
