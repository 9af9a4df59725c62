#pragma once

#include <iosfwd>

namespace riposte::duel {

class Duel;

// Draws a duel that has run as one SVG document. Above, the arena seen from above (+X right,
// +Z up the page): each character's path (`g#paths > polyline.path`), the sweeps of its
// strikers at every strike sample (`g#sweeps > circle.sweep`), the trail ribbons as they last
// showed in each strike (`g#trails > polygon.trail`) and the contact points of strikes
// (`g#hits > g.hit-marker` with the outcome as a second class). Below, a timeline per character
// (`g#timeline > g.timeline-row`): phase bars (`rect.bar` with `anticipation`, `strike`,
// `recovery`, `charge` or `reaction`), cancel windows (`rect.cancel-window`), script inputs
// (`line.press`) and strike and reaction marks (`circle.mark` with `hit`, `block`, `parry`,
// `break`, `struck` or `reaction`). Each element names its character in `data-character`.
void WriteSvg(const Duel& duel, std::ostream& out);

}  // namespace riposte::duel
