#include "platform/fenetre_hote.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <windows.h>

namespace {

HWND poignee(uint64_t fenetre)
{
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(fenetre));
}

void donner_proprietaire(QWidget& dialogue, HWND proprietaire)
{
    // The owner's, not a child: the dialog keeps its frame and stays above it.
    ::SetWindowLongPtrW(reinterpret_cast<HWND>(dialogue.winId()), GWLP_HWNDPARENT,
                        reinterpret_cast<LONG_PTR>(proprietaire));
}

// The owner refuses input while the dialog is up, and takes it again when the
// dialog goes, however it goes.
class Tproprietaire_retenu : public QObject {
public:
    Tproprietaire_retenu(QWidget& dialogue, HWND proprietaire)
        : QObject(&dialogue), dialogue_(dialogue), proprietaire_(proprietaire)
    {
        dialogue.installEventFilter(this);
    }
    ~Tproprietaire_retenu() override { liberer(); }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Show && ::IsWindow(proprietaire_)) {
            ::EnableWindow(proprietaire_, FALSE);
            retenu_ = true;
            // Qt gives a window shown the owner of its own transient parent
            // (none here): the owner is given again once it is shown.
            QTimer::singleShot(0, this, [this] {
                if (::IsWindow(proprietaire_)) donner_proprietaire(dialogue_, proprietaire_);
            });
        } else if (evenement->type() == QEvent::Hide) {
            liberer();
        }
        return QObject::eventFilter(objet, evenement);
    }

private:
    void liberer()
    {
        if (!retenu_) return;
        retenu_ = false;
        if (::IsWindow(proprietaire_)) ::EnableWindow(proprietaire_, TRUE);
    }

    QWidget& dialogue_;
    HWND proprietaire_;
    bool retenu_ = false;
};

}  // namespace

std::optional<Ttaille_fenetre> taille_fenetre_hote(uint64_t fenetre)
{
    const HWND h = poignee(fenetre);
    RECT client{};
    if (!::IsWindow(h) || !::GetClientRect(h, &client)) return std::nullopt;
    const int largeur = client.right - client.left, hauteur = client.bottom - client.top;
    if (largeur <= 0 || hauteur <= 0) return std::nullopt;
    return Ttaille_fenetre{largeur, hauteur};
}

void incruster_dans_la_fenetre(QWidget& fenetre, uint64_t hote)
{
    const HWND devant = ::GetForegroundWindow();
    QWindow* accueil = QWindow::fromWinId(static_cast<WId>(hote));
    fenetre.setAttribute(Qt::WA_ShowWithoutActivating);
    fenetre.winId();
    fenetre.windowHandle()->setParent(accueil);
    // Given back: the settings' dialog keeps the keyboard around its preview.
    if (devant && ::GetForegroundWindow() != devant && ::IsWindow(devant)) ::SetForegroundWindow(devant);
}

void surveiller_fenetre_hote(QObject* contexte, uint64_t fenetre, std::function<void()> partie)
{
    // The show's own watch runs at this pace too.
    auto* minuterie = new QTimer(contexte);
    minuterie->setInterval(200);
    QObject::connect(minuterie, &QTimer::timeout, contexte, [minuterie, h = poignee(fenetre), partie = std::move(partie)] {
        if (::IsWindow(h)) return;
        minuterie->stop();
        partie();
    });
    minuterie->start();
}

void confier_a_la_fenetre(QWidget& dialogue, uint64_t proprietaire)
{
    const HWND p = poignee(proprietaire);
    if (!::IsWindow(p)) return;
    dialogue.winId();
    donner_proprietaire(dialogue, p);
    // Centred through Qt, which places the window where its widget says when
    // it shows it; its frame is known once the window is made.
    RECT autour{};
    if (::GetWindowRect(p, &autour)) {
        const qreal echelle = dialogue.devicePixelRatioF();
        const QPoint centre(static_cast<int>((autour.left + autour.right) / 2 / echelle),
                            static_cast<int>((autour.top + autour.bottom) / 2 / echelle));
        const QSize cadre = dialogue.frameGeometry().size();
        dialogue.move(centre.x() - cadre.width() / 2, centre.y() - cadre.height() / 2);
    }
    new Tproprietaire_retenu(dialogue, p);
}
