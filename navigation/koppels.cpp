/*
 * Keeps the two-click matching as a small state machine in MOD0709, where gekozen is -1 while an
 * item waits and 0 otherwise; beginnen must run before the first click.
 */
#include "navigation/koppels.h"

#include "navigation/MOD0709.h"

#include <utility>

Koppels::Koppels(int items, Stappen stappen) : items_(items), stappen_(std::move(stappen)) {}

void Koppels::beginnen() {
    MOD0709.gedaan = QString(items_, u'0');
    MOD0709.gekozen = 0;
}

void Koppels::kies(int Index) {
    if (MOD0709.gekozen == -1 || MOD0709.gedaan[Index] == u'1')
        return;
    MOD0709.keuze = short(Index);
    MOD0709.gekozen = -1;
    stappen_.kiezen(Index);
}

void Koppels::koppel(int Index) {
    if (MOD0709.gekozen != -1)
        return;
    if (Index != MOD0709.keuze) {
        stappen_.fout();
        return;
    }
    // Lowered before the window's steps run, so a further click on a partner counts for nothing
    // until a new item is chosen.
    MOD0709.gekozen = 0;
    MOD0709.gedaan[Index] = u'1';
    stappen_.goed(Index);
    if (!MOD0709.gedaan.contains(u'0'))
        stappen_.allesgekoppeld();
}
