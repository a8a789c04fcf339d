/*
 * Resets the idle count at once, then lets each planned action reset it and plan the next, as long
 * as the holding number it captured is still current.
 */
#include "platform/maintien_eveil.h"

Tmaintien_eveil_par_relances::Tmaintien_eveil_par_relances(Tplanifier planifier, std::function<void()> relancer)
    : planifier_(std::move(planifier)), relancer_(std::move(relancer))
{
}

void Tmaintien_eveil_par_relances::tenir()
{
    if (tenu_) return;
    tenu_ = true;
    ++*tenue_;
    relancer_puis_planifier();
}

void Tmaintien_eveil_par_relances::relacher()
{
    if (!tenu_) return;
    tenu_ = false;
    // A reset planned under number 1 finds 2 here and ends its chain, even if tenir has since made
    // it 3.
    ++*tenue_;
}

void Tmaintien_eveil_par_relances::relancer_puis_planifier()
{
    relancer_();
    const std::weak_ptr<uint64_t> tenue = tenue_;
    const uint64_t celle_ci = *tenue_;
    planifier_(intervalle_ms, [this, tenue, celle_ci] {
        // Tested before this is used: lock gives null once the object is destroyed.
        const auto vivante = tenue.lock();
        if (vivante && *vivante == celle_ci) relancer_puis_planifier();
    });
}
