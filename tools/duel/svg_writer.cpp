/*
 * Turns the samples and combat log of a duel into SVG text, written to the stream from top to
 * bottom. ArenaView first scans the samples to fix the scale from metres to picture units;
 * SvgWriter then emits the style sheet, the arena layers and one timeline row per fighter.
 * Positions go through ArenaView, times through TimeX and RowY. A fighter's index in FighterNames
 * also indexes the fighters of each sample, while log events and script steps are matched by name.
 */
#include "duel/svg_writer.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

#include "duel/duel.h"
#include "duel/markup_text.h"
#include "melee/combat_log/combat_event_names.h"
#include "melee/combat_log/combat_log.h"

namespace riposte::duel {
namespace {

constexpr double WIDTH = 960.0;
constexpr double MARGIN = 40.0;
constexpr double ARENA_HEIGHT = 420.0;
constexpr double ROW_HEIGHT = 56.0;
constexpr double BAR_HEIGHT = 18.0;

// Two fixed decimals keep coordinates out of scientific notation whatever format flags the stream
// carries: 1.0 / 3 gives 0.33. snprintf cuts a longer result to 31 characters instead of
// overrunning the buffer.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// The words double as CSS classes, so they have to match the selectors in the style sheet of
// Write. A phase without a word gives an empty view, which Timeline takes as no bar.
std::string_view PhaseClass(melee::MeleePhase phase) {
    switch (phase) {
        case melee::MeleePhase::Anticipation:
            return "anticipation";
        case melee::MeleePhase::Strike:
            return "strike";
        case melee::MeleePhase::Recovery:
            return "recovery";
        case melee::MeleePhase::Charge:
            return "charge";
        case melee::MeleePhase::Reaction:
            return "reaction";
        default:
            return {};
    }
}

// Maps arena metres onto the picture, keeping the aspect ratio.
class ArenaView {
public:
    explicit ArenaView(const Duel& duel) {
        bool any = false;
        // The first position seeds all four bounds, so the origin does not widen the extent of a
        // fight held elsewhere. Striker radii, trail edges and contact points are not counted.
        const auto include = [&](const glm::vec3& p) {
            if (!any) {
                m_MinX = m_MaxX = p.x;
                m_MinZ = m_MaxZ = p.z;
                any = true;
            }
            m_MinX = std::min(m_MinX, double(p.x));
            m_MaxX = std::max(m_MaxX, double(p.x));
            m_MinZ = std::min(m_MinZ, double(p.z));
            m_MaxZ = std::max(m_MaxZ, double(p.z));
        };
        for (const FrameSample& sample : duel.Samples()) {
            for (const FighterSample& fighter : sample.fighters)
                include(fighter.position);
            for (const StrikerSample& striker : sample.strikers)
                include(striker.position);
        }
        // The metre added on each side leaves some room around the positions and keeps both
        // extents at 2 or more, so the divisions below hold even with no samples or a single
        // motionless fighter.
        m_MinX -= 1.0, m_MaxX += 1.0, m_MinZ -= 1.0, m_MaxZ += 1.0;
        // The smaller scale fits both directions. Positions spanning 8 by 2 metres become 10 by 4
        // with the padding: 880 / 10 = 88 and 340 / 4 = 85, so a metre is drawn as 85 units.
        m_Scale = std::min((WIDTH - 2 * MARGIN) / (m_MaxX - m_MinX),
                           (ARENA_HEIGHT - 2 * MARGIN) / (m_MaxZ - m_MinZ));
    }
    double X(float x) const { return WIDTH / 2 + (x - (m_MinX + m_MaxX) / 2) * m_Scale; }
    double Y(float z) const { return ARENA_HEIGHT / 2 - (z - (m_MinZ + m_MaxZ) / 2) * m_Scale; }
    double Length(float metres) const { return metres * m_Scale; }
    std::string Point(const glm::vec3& p) const { return Number(X(p.x)) + "," + Number(Y(p.z)); }

private:
    double m_MinX = 0, m_MaxX = 0, m_MinZ = 0, m_MaxZ = 0, m_Scale = 1;
};

// Keeps references to the duel and the stream, so both must outlive it. Scale and time span are
// taken once on construction, so the samples must be complete by then.
class SvgWriter {
public:
    SvgWriter(const Duel& duel, std::ostream& out)
        : m_Duel(duel),
          m_Out(out),
          m_View(duel),
          m_Seconds(std::max(1e-6, duel.Samples().empty() ? 1.0 : duel.Samples().back().time)) {}

    void Write() {
        const double height = ARENA_HEIGHT + MARGIN +
                              ROW_HEIGHT * static_cast<double>(m_Duel.FighterNames().size()) +
                              MARGIN;
        m_Out
            << R"(<?xml version="1.0" encoding="UTF-8"?>)" << '\n'
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << WIDTH << R"(" height=")"
            << Number(height) << R"(" viewBox="0 0 )" << WIDTH << ' ' << Number(height) << R"(">)"
            << '\n'
            << "<style>.path{fill:none;stroke-width:2}.sweep{fill:#f80;fill-opacity:.15;stroke:#"
               "f80;stroke-opacity:.4}"
               ".trail{fill:#48f;fill-opacity:.35;stroke:none}.hit-marker line{stroke-width:2}"
               ".hit line{stroke:#d00}.block line{stroke:#06c}.parry line{stroke:#0a0}.break "
               "line{stroke:#909}"
               ".anticipation{fill:#fd6}.strike{fill:#e33}.recovery{fill:#9bd}.charge{fill:#c8f}."
               "reaction{fill:#999}"
               ".cancel-window{fill:#2a2;fill-opacity:.5}.press{stroke:#000;stroke-width:2}"
               ".mark{stroke:#000}.mark.hit{fill:#d00}.mark.block{fill:#06c}.mark.parry{fill:#0a0}"
               ".mark.break{fill:#909}.mark.struck{fill:#fff}.mark.reaction{fill:#666}"
               "text{font:12px sans-serif}</style>\n";
        Arena();
        Timeline();
        m_Out << "</svg>\n";
    }

private:
    // Escaped, so for output only: comparisons with script or log names use the raw FighterNames
    // entry.
    std::string Name(std::size_t fighter) const {
        return MarkupText(m_Duel.FighterNames()[fighter]);
    }
    std::string Colour(std::size_t fighter) const {
        static constexpr std::string_view COLOURS[] = {"#c22", "#22c", "#2a2", "#a2a"};
        return std::string(COLOURS[fighter % 4]);
    }
    // The axis starts 100 units right of the margin to leave room for the name. In a duel of 3
    // seconds, 0 gives 140, 1 gives 140 + 780 / 3 = 400 and 3 gives 920, the right margin.
    double TimeX(double seconds) const {
        return MARGIN + 100 + (WIDTH - 2 * MARGIN - 100) * seconds / m_Seconds;
    }
    double RowY(std::size_t fighter) const {
        return ARENA_HEIGHT + MARGIN + ROW_HEIGHT * static_cast<double>(fighter);
    }

    // SVG paints in document order, so the groups run from background to foreground: paths,
    // sweeps, trails, then the hit crosses on top.
    void Arena() {
        const std::vector<FrameSample>& samples = m_Duel.Samples();
        m_Out << "<g id=\"arena\">\n<g id=\"paths\">\n";
        for (std::size_t f = 0; f < m_Duel.FighterNames().size(); ++f) {
            m_Out << "<polyline class=\"path\" data-character=\"" << Name(f) << "\" stroke=\""
                  << Colour(f) << "\" points=\"";
            for (const FrameSample& sample : samples)
                m_Out << m_View.Point(sample.fighters[f].position) << ' ';
            m_Out << "\"/>\n";
            if (!samples.empty()) {
                const glm::vec3& end = samples.back().fighters[f].position;
                m_Out << "<text x=\"" << Number(m_View.X(end.x) + 6) << "\" y=\""
                      << Number(m_View.Y(end.z) - 6) << "\">" << Name(f) << "</text>\n";
            }
        }
        m_Out << "</g>\n<g id=\"sweeps\">\n";
        for (const FrameSample& sample : samples) {
            for (const StrikerSample& striker : sample.strikers) {
                m_Out << "<circle class=\"sweep\" data-character=\"" << Name(striker.fighter)
                      << "\" data-striker=\"" << MarkupText(striker.id) << "\" data-frame=\""
                      << sample.frame << "\" cx=\"" << Number(m_View.X(striker.position.x))
                      << "\" cy=\"" << Number(m_View.Y(striker.position.z)) << "\" r=\""
                      << Number(m_View.Length(striker.radius)) << "\"/>\n";
            }
        }
        m_Out << "</g>\n<g id=\"trails\">\n";
        // A ribbon is drawn once per showing: as it was on its last frame before it went.
        for (std::size_t s = 0; s < samples.size(); ++s) {
            for (const TrailSample& trail : samples[s].trails) {
                // A showing lasts while the next sample has a trail of the same fighter and id.
                // One seen in samples 4, 5 and 6 but not in 7 is drawn from sample 6; one still
                // there in the last sample is drawn from that.
                const bool showsNext =
                    s + 1 < samples.size() &&
                    std::any_of(samples[s + 1].trails.begin(), samples[s + 1].trails.end(),
                                [&](const TrailSample& next) {
                                    return next.fighter == trail.fighter && next.id == trail.id;
                                });
                if (showsNext) continue;
                m_Out << "<polygon class=\"trail\" data-character=\"" << Name(trail.fighter)
                      << "\" data-striker=\"" << MarkupText(trail.id) << "\" points=\"";
                for (const melee::EdgeSegment& segment : trail.segments)
                    m_Out << m_View.Point(segment.A) << ' ';
                // Out along the A ends, then back along the B ends in reverse, so two segments
                // give A0 A1 B1 B0, the outline of the ribbon. Taking B forwards would make the
                // polygon cross itself.
                for (auto it = trail.segments.rbegin(); it != trail.segments.rend(); ++it) {
                    m_Out << m_View.Point(it->B) << ' ';
                }
                m_Out << "\"/>\n";
            }
        }
        m_Out << "</g>\n<g id=\"hits\">\n";
        const melee::CombatLog& log = m_Duel.Log();
        for (const melee::CombatEvent& event : log.Events()) {
            if (event.kind != melee::CombatEventKind::Strike) continue;
            const double x = m_View.X(event.point.x), y = m_View.Y(event.point.z);
            m_Out << "<g class=\"hit-marker " << melee::StrikeOutcomeName(event.strike)
                  << "\" data-character=\"" << MarkupText(log.Name(event.characterName))
                  << "\" data-defender=\"" << MarkupText(log.Name(event.otherName))
                  << "\" data-frame=\"" << event.frame << "\">"
                  << "<line x1=\"" << Number(x - 7) << "\" y1=\"" << Number(y - 7) << "\" x2=\""
                  << Number(x + 7) << "\" y2=\"" << Number(y + 7) << "\"/>"
                  << "<line x1=\"" << Number(x - 7) << "\" y1=\"" << Number(y + 7) << "\" x2=\""
                  << Number(x + 7) << "\" y2=\"" << Number(y - 7) << "\"/></g>\n";
        }
        m_Out << "</g>\n</g>\n";
    }

    void Timeline() {
        const std::vector<FrameSample>& samples = m_Duel.Samples();
        // A sample's time is the end of its frame, so a run begins one frame before its first
        // sample's time. At a rate of 10, samples at 0.5, 0.6 and 0.7 give a bar from 0.4 to 0.7,
        // three full frames.
        const double frame = 1.0 / m_Duel.Rate();
        m_Out << "<g id=\"timeline\">\n";
        for (std::size_t f = 0; f < m_Duel.FighterNames().size(); ++f) {
            const double y = RowY(f);
            m_Out << "<g class=\"timeline-row\" data-character=\"" << Name(f) << "\">\n"
                  << "<text x=\"" << MARGIN << "\" y=\"" << Number(y + BAR_HEIGHT - 4) << "\">"
                  << Name(f) << "</text>\n";
            // Runs of equal phase (and skill) become one bar; cancel windows likewise.
            for (std::size_t start = 0; start < samples.size();) {
                const FighterSample& first = samples[start].fighters[f];
                std::size_t end = start + 1;
                // Comparing the skill as well gives two skills that follow each other in the same
                // phase separate bars, each with its own title.
                while (end < samples.size() && samples[end].fighters[f].phase == first.phase &&
                       samples[end].fighters[f].skill == first.skill) {
                    ++end;
                }
                const std::string_view phase = PhaseClass(first.phase);
                if (!phase.empty())
                    Bar("bar " + std::string(phase), f, samples[start].time - frame,
                        samples[end - 1].time, y, BAR_HEIGHT, first.skill);
                start = end;
            }
            // Cancel windows need their own pass because they are cut by canCancel alone. A change
            // of skill does not split one; its title is the skill of its first sample.
            for (std::size_t start = 0; start < samples.size();) {
                if (!samples[start].fighters[f].canCancel) {
                    ++start;
                    continue;
                }
                std::size_t end = start + 1;
                while (end < samples.size() && samples[end].fighters[f].canCancel)
                    ++end;
                Bar("cancel-window", f, samples[start].time - frame, samples[end - 1].time,
                    y + BAR_HEIGHT + 2, 6, samples[start].fighters[f].skill);
                start = end;
            }
            for (const AppliedStep& applied : m_Duel.AppliedSteps()) {
                if (applied.step.character != m_Duel.FighterNames()[f]) continue;
                // The line stands where the step was applied, which can be later than its scripted
                // time, since a step waits for a frame that starts at or after it.
                const double x = TimeX(applied.time);
                m_Out << "<line class=\"press " << ScriptActionName(applied.step.action)
                      << "\" data-character=\"" << Name(f) << "\" x1=\"" << Number(x) << "\" y1=\""
                      << Number(y - 4) << "\" x2=\"" << Number(x) << "\" y2=\""
                      << Number(y + BAR_HEIGHT + 10) << "\"/>\n";
            }
            Marks(f, y);
            m_Out << "</g>\n";
        }
        m_Out << "</g>\n";
    }

    // `from` and `to` are seconds, `y` and `h` picture units. The width is at least 1 so that a
    // very short run in a long duel stays visible.
    void Bar(const std::string& cls, std::size_t f, double from, double to, double y, double h,
             const std::string& title) {
        m_Out << "<rect class=\"" << cls << "\" data-character=\"" << Name(f) << "\" x=\""
              << Number(TimeX(from)) << "\" y=\"" << Number(y) << "\" width=\""
              << Number(std::max(1.0, TimeX(to) - TimeX(from))) << "\" height=\"" << Number(h)
              << "\"><title>" << MarkupText(title) << "</title></rect>\n";
    }

    // Runs over the whole log for each fighter, so a strike between two of them is marked twice:
    // with its outcome in the striker's row and as struck in the other's.
    void Marks(std::size_t f, double y) {
        const melee::CombatLog& log = m_Duel.Log();
        const std::string& name = m_Duel.FighterNames()[f];
        for (const melee::CombatEvent& event : log.Events()) {
            std::string cls;
            if (event.kind == melee::CombatEventKind::Strike) {
                if (log.Name(event.characterName) == name) {
                    cls = melee::StrikeOutcomeName(event.strike);
                } else if (log.Name(event.otherName) == name) {
                    cls = "struck";
                }
            } else if (event.kind == melee::CombatEventKind::ReactionStart &&
                       log.Name(event.characterName) == name) {
                cls = "reaction";
            }
            if (cls.empty()) continue;
            m_Out << "<circle class=\"mark " << cls << "\" data-character=\"" << Name(f)
                  << "\" data-frame=\"" << event.frame << "\" cx=\""
                  << Number(TimeX(FrameTime(event.frame))) << "\" cy=\""
                  << Number(y + BAR_HEIGHT / 2) << "\" r=\"5\"/>\n";
        }
    }

    // The scenario time at the end of runtime frame `frame`.
    double FrameTime(std::int64_t frame) const {
        for (const FrameSample& sample : m_Duel.Samples()) {
            if (sample.frame == frame) return sample.time;
        }
        // A frame that was not sampled puts its mark at the left end of the time axis.
        return 0.0;
    }

    const Duel& m_Duel;
    std::ostream& m_Out;
    ArenaView m_View;
    // The last sample's time, where the time axis ends. The floor of 1e-6 keeps TimeX from
    // dividing by zero; a duel without samples uses 1.
    double m_Seconds;
};

}  // namespace

void WriteSvg(const Duel& duel, std::ostream& out) { SvgWriter(duel, out).Write(); }

}  // namespace riposte::duel
