#pragma once
// The configuration dialog of the /c run mode: a text and a colour name kept
// in "Lumen_repose.ini". Nothing else in the program reads them.
#include <QWidget>
#include <memory>
#include <string>

#include "platform/profil_ini.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Lumen_repose.ini" in the user's configuration folder (Windows-1252), where
// the system keeps no INI files of its own.
std::string chemin_lumen_repose_ini();
// The dialog's INI: "Lumen_repose.ini" through the system's profile functions
// (Windows, in its own directory), else that file in the configuration folder.
std::unique_ptr<Tprofil_ini> ini_lumen_repose();

class Twinparam : public QWidget {
    Q_OBJECT
public:
    // The INI of ini_lumen_repose.
    explicit Twinparam(QWidget* parent = nullptr);
    // chemin_ini: an INI file the dialog reads and writes itself; tests give their own.
    explicit Twinparam(std::string chemin_ini, QWidget* parent = nullptr);
    explicit Twinparam(std::unique_ptr<Tprofil_ini> ini, QWidget* parent = nullptr);

    // The file as the messages name it.
    const std::string& chemin_ini() const { return ini_->chemin(); }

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

    std::unique_ptr<Tprofil_ini> ini_;
};
