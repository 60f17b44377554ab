// What each label of a drawing labels: the band of its row (or the point of
// its mark) as the data place it, kept beside the drawing for a reader that
// judges the labels against it (where a label stands is read from the
// drawing itself, never from here). Nothing is kept unless a listener is
// set; the drawing's bytes are the same either way.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dravix/dxf/entity_writer.h"

namespace dravix {

struct LabelTarget {
  EntityHandle text = 0;              // the TEXT that labels
  double left = 0, bottom = 0;        // what it labels (drawing units): a row's band across its column,
  double right = 0, top = 0;          // a mark's point (left == right, bottom == top) or a depth's line
                                      // across its column (bottom == top, left < right)
  bool staysInBand = false;           // a value of its metre: inside the band whenever the band holds it
};

// Notes a label's target while a drawing is being listened to.
void NoteLabelTarget(const LabelTarget& target);

// A listener of the drawings written: called once a drawing file's entities
// are drawn, with the file's host path and its labels' targets. An empty
// function stops listening.
using LabelTargetListener = std::function<void(const std::string& path, const std::vector<LabelTarget>& targets)>;
void ListenToLabelTargets(LabelTargetListener listener);

// Collects the targets noted while it lives (a drawing drawn in memory); one
// inside another hands what it collected on to the outer one when it ends.
class LabelTargetCollector {
 public:
  LabelTargetCollector();
  ~LabelTargetCollector();
  LabelTargetCollector(const LabelTargetCollector&) = delete;
  LabelTargetCollector& operator=(const LabelTargetCollector&) = delete;
  const std::vector<LabelTarget>& Targets() const { return targets_; }
  void Add(const LabelTarget& t) { targets_.push_back(t); }

 private:
  std::vector<LabelTarget> targets_;
  LabelTargetCollector* outer_ = nullptr;
};

// Whether a listener is set (the drawing files then collect their targets).
bool LabelTargetsListened();
// Hands a drawing's targets to the listener, if any.
void TellLabelTargets(const std::string& path, const std::vector<LabelTarget>& targets);

}  // namespace dravix
