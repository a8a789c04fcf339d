#pragma once
// Hints (tool tips) shown after a short pause and kept while the pointer
// stays on their control.
class QEvent;
class QObject;

void regler_pause_indices(int pause_ms);
// For a tool-tip event: shows the hint until the pointer leaves the control
// (or nothing, for a control with the property "indice_masque"); true when
// the event was handled.
bool montrer_indice_durable(QObject* objet, QEvent* evenement);
