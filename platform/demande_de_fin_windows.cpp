#include "platform/demande_de_fin.h"
void surveiller_demande_de_fin(QObject*, std::function<void()>) {}
