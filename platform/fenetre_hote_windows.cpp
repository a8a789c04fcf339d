#include "platform/fenetre_hote.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <windows.h>

namespace {

HWND poignee(uint64_t fenetre)
{
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(fenetre));
}

// The owner refuses input while the dialog is up, and takes it again when the
// dialog goes, however it goes.
class Tproprietaire_retenu : public QObject {
public:
    Tproprietaire_retenu(QWidget& dialogue, HWND proprietaire) : QObject(&dialogue), proprietaire_(proprietaire)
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
    const HWND h = reinterpret_cast<HWND>(dialogue.winId());
    // The owner's, not a child: the dialog keeps its frame and stays above it.
    ::SetWindowLongPtrW(h, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(p));
    RECT autour{}, soi{};
    if (::GetWindowRect(p, &autour) && ::GetWindowRect(h, &soi)) {
        const int largeur = soi.right - soi.left, hauteur = soi.bottom - soi.top;
        const int x = autour.left + (autour.right - autour.left - largeur) / 2;
        const int y = autour.top + (autour.bottom - autour.top - hauteur) / 2;
        ::SetWindowPos(h, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    new Tproprietaire_retenu(dialogue, p);
}
