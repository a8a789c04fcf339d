#include "app/caches_ecrans.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/touches.h"

namespace {

// A black window over one screen, of no window's family: it stays out of
// the show window's own (its key watch, its stacking). It never asks for
// the focus; should it get it all the same (a window manager's click, a
// tool forcing it), it hands it back to the show, and a key released here
// is the show's key.
class Tcache_ecran : public QWidget {
public:
    Tcache_ecran(QWidget& fenetre, std::function<void(int)>& relacher_touche, QScreen* ecran)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
          fenetre_(fenetre),
          relacher_touche_(relacher_touche),
          ecran_(ecran)
    {
        setObjectName(QStringLiteral("cache_ecran"));
        setWindowTitle(QString::fromUtf8("\u00e9cran couvert"));
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFocusPolicy(Qt::NoFocus);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::black);
        setPalette(p);
        setScreen(ecran);
        setGeometry(ecran->geometry());
    }
    QScreen* ecran() const { return ecran_; }

protected:
    bool event(QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::WindowActivate:
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
            rendre_la_main();
            break;
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (!k->isAutoRepeat()) {
                rendre_la_main();
                relacher_touche_(code_touche(k->key()));
            }
            return true;
        }
        default:
            break;
        }
        return QWidget::event(e);
    }

private:
    void rendre_la_main()
    {
        fenetre_.activateWindow();
        fenetre_.setFocus();
    }

    QWidget& fenetre_;
    std::function<void(int)>& relacher_touche_;
    QScreen* ecran_;
};

}  // namespace

Tcaches_ecrans::Tcaches_ecrans(QWidget& fenetre, std::function<void(int)> relacher_touche)
    : fenetre_(fenetre), relacher_touche_(std::move(relacher_touche))
{
    fenetre_.installEventFilter(this);
    // A screen plugged in is covered at once; one unplugged loses its cover
    // before Qt moves the windows it held onto the show's screen.
    connect(qApp, &QGuiApplication::screenAdded, this, [this] {
        if (fenetre_.isVisible()) couvrir();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, &Tcaches_ecrans::retirer_ecran);
    if (fenetre_.isVisible()) couvrir();
}

Tcaches_ecrans::~Tcaches_ecrans()
{
    fenetre_.removeEventFilter(this);
    enlever();
}

bool Tcaches_ecrans::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == &fenetre_) {
        switch (evenement->type()) {
        case QEvent::Show:
            suivre_ecran_du_diaporama();
            couvrir();
            break;
        case QEvent::Hide: enlever(); break;
        case QEvent::CursorChange: suivre_curseur(); break;
        default: break;
        }
    }
    return QObject::eventFilter(objet, evenement);
}

void Tcaches_ecrans::couvrir()
{
    const QScreen* ecran_du_diaporama = fenetre_.screen();
    for (QScreen* ecran : QGuiApplication::screens()) {
        if (ecran == ecran_du_diaporama) continue;
        const bool deja = std::any_of(caches_.begin(), caches_.end(), [ecran](const auto& c) {
            return static_cast<Tcache_ecran&>(*c).ecran() == ecran;
        });
        if (deja) continue;
        caches_.push_back(std::make_unique<Tcache_ecran>(fenetre_, relacher_touche_, ecran));
        // Full screen without showFullScreen, which would activate it.
        caches_.back()->setWindowState(Qt::WindowFullScreen);
        caches_.back()->show();
    }
    suivre_curseur();
}

void Tcaches_ecrans::suivre_ecran_du_diaporama()
{
    // The window system may move the show to another screen (a screen list
    // that changes under Qt at start, a monitor unplugged): never a cover
    // over the show, and the screen it left is covered.
    QWindow* fenetre = fenetre_.windowHandle();
    if (!fenetre || fenetre == fenetre_suivie_) return;
    fenetre_suivie_ = fenetre;
    connect(fenetre, &QWindow::screenChanged, this, [this](QScreen* ecran) {
        retirer_ecran(ecran);
        if (fenetre_.isVisible()) couvrir();
    });
}

std::vector<QWidget*> Tcaches_ecrans::caches() const
{
    std::vector<QWidget*> caches;
    for (const auto& c : caches_) caches.push_back(c.get());
    return caches;
}

void Tcaches_ecrans::enlever()
{
    caches_.clear();
}

void Tcaches_ecrans::retirer_ecran(QScreen* ecran)
{
    std::erase_if(caches_, [ecran](const auto& c) { return static_cast<Tcache_ecran&>(*c).ecran() == ecran; });
}

void Tcaches_ecrans::suivre_curseur()
{
    // (A window keeps its WA_SetCursor once unset: the shape tells.)
    const bool cache = fenetre_.cursor().shape() == Qt::BlankCursor;
    for (const auto& c : caches_) {
        if (cache)
            c->setCursor(Qt::BlankCursor);
        else
            c->unsetCursor();
    }
}
