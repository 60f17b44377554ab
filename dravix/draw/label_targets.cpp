/*
 * Keeps a chain of LabelTargetCollector objects linked through outer_, with a shared innermost
 * pointer that NoteLabelTarget adds to, and one listener that TellLabelTargets calls. Collectors
 * must end in the reverse order they were made, because each destructor puts back the pointer it
 * saved.
 */
#include "dravix/draw/label_targets.h"

#include <utility>

namespace dravix {

namespace {

LabelTargetCollector*& Innermost() {
  static LabelTargetCollector* innermost = nullptr;
  return innermost;
}

LabelTargetListener& Listener() {
  static LabelTargetListener listener;
  return listener;
}

}  // namespace

LabelTargetCollector::LabelTargetCollector() : outer_(Innermost()) { Innermost() = this; }

// The outer collector gets this one's targets in the order they were noted. With no outer
// collector they are dropped.
LabelTargetCollector::~LabelTargetCollector() {
  Innermost() = outer_;
  if (outer_)
    for (const LabelTarget& t : targets_) outer_->Add(t);
}

// With no collector alive, the note is dropped.
void NoteLabelTarget(const LabelTarget& target) {
  if (LabelTargetCollector* c = Innermost()) c->Add(target);
}

void ListenToLabelTargets(LabelTargetListener listener) { Listener() = std::move(listener); }

bool LabelTargetsListened() { return static_cast<bool>(Listener()); }

void TellLabelTargets(const std::string& path, const std::vector<LabelTarget>& targets) {
  if (Listener()) Listener()(path, targets);
}

}  // namespace dravix
