/*
 * Polls the store's latest write outcome each frame instead of being notified; with no live store
 * the outcome is None, so the panel stays hidden.
 */
#include "state/SaveNotice.h"

#include "text/Translator.h"

// The English sentence is itself the lookup key, so rewording one changes what the translator is
// asked for.
std::string SaveNotice::ReasonKey(PersistentDict::SaveProblem problem) {
    using P = PersistentDict::SaveProblem;
    switch (problem) {
        case P::None: return {};
        case P::DiskFull: return "The disk is full.";
        case P::ReadOnly: return "The save folder is write-protected.";
        case P::InTheWay: return "Something is in the way of the save file.";
        case P::DamagedKept: return "A damaged save could not be moved aside.";
        case P::Failed: break;
    }
    // Failed lands here; without a default case, compilers can warn about an unhandled new
    // problem.
    return "The device reported a storage error.";
}

void SaveNotice::Update() {
    const auto problem = PersistentDict::LastSaveProblem();
    const bool failing = problem != PersistentDict::SaveProblem::None;
    if (panel && panel->activeSelf() != failing) panel->SetActive(failing);
    // Set every frame while shown, so a change of language reaches it at once.
    if (failing && reasonText) reasonText->text = Translator::Translate(ReasonKey(problem));
}
