#pragma once
// Panel_renommage, the batch rename of dated folders on the show window,
// opened from the advanced panel: a target folder, the century of two-digit
// years, a count that previews and a rename run that logs into ListBox1.
// The passes themselves are renommage_lot's; this is their view.
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QWidget;

class Tpanneau_renommage : public QObject {
    Q_OBJECT
public:
    // The panel is created hidden, as a child of the show window.
    explicit Tpanneau_renommage(QWidget* fenetre, QObject* parent = nullptr);

    // --- handlers
    // The button "renommage par lot" of Panel3: shows or hides the panel.
    void SpeedButton2Click();
    void Button3Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void Edit3Change();

    // The directory selection dialog: the chosen path, nothing when cancelled.
    std::function<std::optional<QString>()> choisir_repertoire;
    // Starts an outside program without waiting for it; false when it could not.
    std::function<bool(const std::string& programme, const std::vector<std::string>& arguments)> lancer;

    QFrame* Panel_renommage = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* Label26 = nullptr;
    QPushButton* Button3 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Label24 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QToolButton* SpeedButton4 = nullptr;

private:
    // A pass on repertoire with the century of Edit3, logged into ListBox1.
    uint16_t renommer_rep_dates(const QString& repertoire, bool mode_renommer);
    void relier_evenements();
};
