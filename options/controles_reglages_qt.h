/*
 * Answers the settings table's abstract interface with live widgets, each looked up by name under
 * one root.
 */
#pragma once
// The settings' controls found by name among a window's children.
#include "settings/table_reglages.h"

class QWidget;

class Tcontroles_reglages_qt : public Tcontroles_reglages {
public:
    explicit Tcontroles_reglages_qt(QWidget* racine) : racine_(racine) {}
    std::string texte(std::string_view controle) const override;
    void definir_texte(std::string_view controle, const std::string& texte) override;
    int index_radio(std::string_view controle) const override;
    void definir_index_radio(std::string_view controle, int index) override;
    bool coche(std::string_view controle) const override;
    void definir_coche(std::string_view controle, bool coche) override;

private:
    // Defined in the .cpp, so it can only be instantiated there.
    template <typename T>
    T* trouver(std::string_view controle) const;
    // Not owned: it must outlive this object.
    QWidget* racine_;
};
