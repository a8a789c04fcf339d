/*
 * Builds each modal box by hand with French button labels, converts its Windows-1252 text for Qt
 * and blocks in exec until the user answers. Message and error boxes share one builder and differ
 * only in their icon. The question makes its own box, because it has to know which button was
 * clicked.
 */
#include "platform/boites.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/texte_qt.h"

// The caption of every box is the application title, as the run mode set it.
namespace {

void montrer(QMessageBox::Icon icone, const std::string& texte, QWidget* parent)
{
    QMessageBox boite(icone, QCoreApplication::applicationName(), qt_depuis_cp1252(texte), QMessageBox::NoButton, parent);
    boite.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    boite.exec();
}

}  // namespace

void boite_message(const std::string& texte, QWidget* parent)
{
    montrer(QMessageBox::NoIcon, texte, parent);
}

void boite_erreur(const std::string& texte, QWidget* parent)
{
    montrer(QMessageBox::Critical, texte, parent);
}

bool boite_question(const std::string& texte, QWidget* parent)
{
    QMessageBox boite(QMessageBox::Question, QCoreApplication::applicationName(), qt_depuis_cp1252(texte),
                      QMessageBox::NoButton, parent);
    QPushButton* oui = boite.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
    QPushButton* non = boite.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
    boite.setDefaultButton(non);
    // Escape or closing the box counts as Non, which is also the default button for Enter.
    boite.setEscapeButton(non);
    boite.exec();
    return boite.clickedButton() == oui;
}

void Tmessagerie_boites::bip()
{
    QApplication::beep();
}
