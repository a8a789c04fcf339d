#include "app/diaporama.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "platform/touches.h"

Tdiapo::Tdiapo(const std::string& caractere, QWidget* parent) : QWidget(parent), caractere_(caractere)
{
    // The process ends at once: nothing is left to tear down once the
    // settings are saved, and nested show loops need not unwind.
    terminer = [](int code) {
        std::fflush(nullptr);
        std::_Exit(code);
    };
    setObjectName(QStringLiteral("diapo"));
    setWindowTitle(QStringLiteral("diaporama"));
    setWindowFlag(Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);

    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    largeur_ecran = ecran.width();
    hauteur_ecran = ecran.height();
    setGeometry(ecran);
    setCursor(Qt::BlankCursor);
}

void Tdiapo::quitter()
{
    terminer(1);
}

void Tdiapo::keyReleaseEvent(QKeyEvent* evenement)
{
    if (evenement->isAutoRepeat()) return;
    derniere_touche = code_touche(evenement->key());
    arret = true;
    if (derniere_touche == touche::echap || derniere_touche == touche::q) quitter();
}
