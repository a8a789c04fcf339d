// The window side of the platform: Qt strings, key codes, the error handler,
// the French message boxes and the request to end.
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <csignal>
#ifndef _WIN32
#include <unistd.h>
#endif

#include "commun/messagerie_enregistreuse.h"
#include "platform/application.h"
#include "platform/demande_de_fin.h"
#include "platform/erreurs.h"
#include "platform/texte_qt.h"
#include "platform/touches.h"

namespace {

// Raises the error it is told when it receives any user event.
class Tlanceur : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User) throw erreur_conversion("'4x' n'est pas une valeur enti\xE8re correcte");
        return QObject::event(e);
    }
};

// Answers the next message box by the button with this text, and remembers
// the texts of its buttons.
void repondre_avec(const QString& bouton, QStringList& vus)
{
    QTimer::singleShot(0, [bouton, &vus] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(boite);
        for (auto* b : boite->buttons()) vus << b->text();
        for (auto* b : boite->buttons())
            if (b->text() == bouton) b->click();
    });
}

}  // namespace

class Tplateforme_qt : public QObject {
    Q_OBJECT

private slots:
    void texte_qt_aller_retour()
    {
        for (int o = 0; o < 256; ++o) {
            const std::string octet(1, static_cast<char>(o));
            QCOMPARE(cp1252_depuis_qt(qt_depuis_cp1252(octet)), octet);
        }
        QCOMPARE(qt_depuis_cp1252("No\xEBl \x80"), QString::fromUtf8("Noël €"));
        QCOMPARE(cp1252_depuis_qt(QString::fromUtf8("œuvre 日本 😀")), std::string("\x9Cuvre ?? ?"));
    }

    void codes_des_touches_data()
    {
        QTest::addColumn<int>("cle");
        QTest::addColumn<int>("code");
        QTest::newRow("Echap") << int(Qt::Key_Escape) << 27;
        QTest::newRow("Q") << int(Qt::Key_Q) << 81;
        QTest::newRow("F3") << int(Qt::Key_F3) << 114;
        QTest::newRow("Espace") << int(Qt::Key_Space) << 32;
        QTest::newRow("Gauche") << int(Qt::Key_Left) << 37;
        QTest::newRow("Droite") << int(Qt::Key_Right) << 39;
        QTest::newRow("Entree") << int(Qt::Key_Return) << 13;
        QTest::newRow("Entree pave") << int(Qt::Key_Enter) << 13;
        QTest::newRow("A") << int(Qt::Key_A) << 65;
        QTest::newRow("5") << int(Qt::Key_5) << 53;
        QTest::newRow("F12") << int(Qt::Key_F12) << 123;
        // A French keyboard: the key a character is typed on.
        QTest::newRow("e aigu") << int(Qt::Key_Eacute) << 50;
        QTest::newRow("e grave") << int(Qt::Key_Egrave) << 55;
        QTest::newRow("c cedille") << int(Qt::Key_Ccedilla) << 57;
        QTest::newRow("a grave") << int(Qt::Key_Agrave) << 48;
        QTest::newRow("virgule") << int(Qt::Key_Comma) << 188;
        QTest::newRow("point") << int(Qt::Key_Period) << 190;
        QTest::newRow("tiret") << int(Qt::Key_Minus) << 54;
        QTest::newRow("point d'exclamation") << int(Qt::Key_Exclam) << 223;
        QTest::newRow("accent circonflexe mort") << int(Qt::Key_Dead_Circumflex) << 221;
        // Any other key still counts, as one that starts nothing.
        QTest::newRow("inconnue") << int(Qt::Key_MediaPlay) << 255;
    }

    void codes_des_touches()
    {
        QFETCH(int, cle);
        QFETCH(int, code);
        QCOMPARE(code_touche(cle), code);
    }

    void une_erreur_dans_un_gestionnaire_est_montree_et_la_boucle_continue()
    {
        Tmessagerie_enregistreuse boites;
        Tlanceur lanceur;
        QEvent evenement(QEvent::User);
        QCoreApplication::sendEvent(&lanceur, &evenement);
        QCOMPARE(boites.messages.size(), std::size_t(1));
        QCOMPARE(boites.messages[0], std::string("'4x' n'est pas une valeur enti\xE8re correcte"));

        // Raised from a timer inside the running loop: the loop goes on.
        bool apres = false;
        QTimer::singleShot(0, [] { throw erreur_es(13); });
        QTimer::singleShot(10, [&] { apres = true; });
        QTRY_VERIFY(apres);
        QCOMPARE(boites.messages.size(), std::size_t(2));
        QCOMPARE(boites.messages[1], std::string("Erreur E/S 13"));
    }

    void boites_en_francais()
    {
        QStringList vus;
        repondre_avec("Oui", vus);
        QVERIFY(boite_question("\n     Quitter ?"));
        QCOMPARE(vus, (QStringList{"Oui", "Non"}));

        vus.clear();
        repondre_avec("Non", vus);
        QVERIFY(!boite_question("Quitter ?"));

        vus.clear();
        repondre_avec("OK", vus);
        boite_message("aucune image");
        QCOMPARE(vus, QStringList{"OK"});
    }

    // SIGTERM reaches the event loop, once per signal, instead of ending the process.
    void la_demande_de_fin_arrive_dans_la_boucle()
    {
#ifdef _WIN32
        QSKIP("SIGTERM has no Windows form: there the system closes the window or ends the session "
              "(test_plateforme_windows)");
#else
        int demandes = 0;
        QObject contexte;
        surveiller_demande_de_fin(&contexte, [&] { ++demandes; });
        QVERIFY(::raise(SIGTERM) == 0);
        // Not from inside the handler: only once the loop runs.
        QCOMPARE(demandes, 0);
        QTRY_COMPARE(demandes, 1);
        QVERIFY(::kill(::getpid(), SIGTERM) == 0);
        QTRY_COMPARE(demandes, 2);
#endif
    }
};

int main(int argc, char** argv)
{
    Tapplication application(argc, argv);
    Tplateforme_qt test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_plateforme_qt.moc"
