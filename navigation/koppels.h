#pragma once

#include <functional>

// Pairs made with two clicks, for an exercise window that has them (the French sentences and
// their drawings, the signpost arms and their map squares): the child chooses an item, then
// clicks its partner. Item k's partner is partner k.
//
// The shared state holds the match: MOD0709.gekozen is raised while the chosen item
// MOD0709.keuze waits for its partner, and MOD0709.gedaan has one character per item, "1" once
// the item is matched. An item is chosen only while none waits and while it is not done; a
// click on a partner counts only while an item waits, and a wrong partner leaves it waiting.
class Koppels {
public:
    // What the window does itself.
    struct Stappen {
        // Item Index has been chosen (its colour, sound).
        std::function<void(int Index)> kiezen;
        // Item Index has found its partner (the texts, colours, sound, score).
        std::function<void(int Index)> goed;
        // Another partner was clicked while the chosen item waits (sound, score).
        std::function<void()> fout;
        // The last item has found its partner, after its right-pair steps.
        std::function<void()> allesgekoppeld;
    };

    Koppels(int items, Stappen stappen);

    // No item done and none waiting.
    void beginnen();
    // A click on item Index.
    void kies(int Index);
    // A click on partner Index.
    void koppel(int Index);

private:
    int items_;
    Stappen stappen_;
};
