#pragma once
// The configuration dialog of the /c run mode: a text and a colour name kept
// in "Lumen_repose.ini". Nothing else in the program reads them.
#include <QWidget>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Lumen_repose.ini" in the user's configuration folder (Windows-1252).
std::string chemin_lumen_repose_ini();

class Twinparam : public QWidget {
    Q_OBJECT
public:
    // chemin_ini: the INI file; tests give their own.
    explicit Twinparam(std::string chemin_ini = chemin_lumen_repose_ini(), QWidget* parent = nullptr);

    const std::string& chemin_ini() const { return chemin_ini_; }

    // The form's handlers; emetteur is the object that raised the event.
    void FormCreate(QObject* emetteur);
    // Stores both values and closes; a refused write is shown in an error box
    // and leaves the dialog open.
    void Button1Click(QObject* emetteur);
    // Closes without storing.
    void Button2Click(QObject* emetteur);

    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

private:
    void creer_controles();

    std::string chemin_ini_;
};
