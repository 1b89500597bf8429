#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace host {

// What a player would see wrong on the screen as it is drawn now, read from the running scene's
// draw pass: every visible quad in drawing order, after every transform and clip, in surface
// pixels (origin at the top-left corner). Only what is drawn counts: hidden nodes, transparent
// pixels and what a clipping or scrolling view cuts off do not.
//
// The rules, by letter:
//   a text over text: two texts of the window whose drawn rectangles overlap by more than 4 px
//     each way, neither the other's own stroke or shadow (the same text a few pixels off), and the
//     lower one not hidden there by a picture drawn between them;
//   b off the surface: a picture, text or button of the window drawn more than 4 px past an edge
//     of the surface (a backdrop that spans the whole surface on that axis aside);
//   c text beyond its plate: a text that overruns by more than 4 px the picture it is drawn on
//     (the last picture of its window drawn before it that holds most of it);
//   d an empty title: a title bar with no text or picture drawn on it; a button picture made to
//     carry a label with no label or icon drawn on it;
//   e waiting: a loading box still on the scene;
//   f a popup under its window: a node that appeared after the window opened, covered by more
//     than a quarter by the window drawn above it;
//   g the city above a window: a node of the city (the map, the main interface, the banners, the
//     guide's pointer) drawn above the dimming or backdrop of a full-screen window and left visible;
//   h text covered: a text of the window hidden by more than a quarter under a picture or button of
//     another node of the same window drawn above it (its own nodes and translucent or additive
//     highlights aside);
//   i text hidden: a text of the window or a popup more than a tenth of whose ink lies under an
//     opaque picture of its own nodes drawn above it (a toggle's knob over its caption), the text's
//     own stroke, shadow or baked outline and translucent or additive highlights aside;
//   j text faint: a text whose colour stands against what is drawn beneath its ink at a contrast
//     under 3:1 at more than half its ink (against its stroke or shadow where it has one);
//   k city overlap: among the texts and pictures of the city and the main interface (and a part
//     over them): a text over a text (as rule a), and a text more than a tenth of whose ink lies
//     under an opaque picture of the city drawn above it;
//   l plate over plate: two sibling cells of one list, grid or table (children of one parent of one
//     class and drawn size, or the cells of a table view) overlapping by more than 4 px each way, a
//     card counted with the pieces laid beside its plate that stand on it;
//   m cut by the frame: a cell, tab or panel of the window drawn more than 4 px past the picture it
//     is drawn on, or cut by a clip by more than 4 px (a scroll view's clip only where the cell runs
//     past the scroll content's own edge, where no scrolling shows it);
//   n empty list: in a window whose requests were all answered, a list, grid or table (a scroll
//     view, or three or more like cells) with no row drawn in it (no text and no icon: a picture
//     that is no plain plate), or a panel with nothing on it (no text or icon outside a button, and
//     fewer than three buttons);
//   o placeholder: a drawn text that is a text key shown as itself, a format pattern ("%d", "%s",
//     "%@", "{0}") or a placeholder word ("content0");
//   p count beyond: a count "a/b" with a greater than b;
//   q long time: a time "h:mm:ss" of 24 hours or more, or "h:mm" of 60 hours or more (a count of
//     minutes and seconds reaches 59:59);
//   r date 1970: a date of the year 1970.
class LayoutCheck {
public:
    enum Rule {
        kTextOverText,
        kOffSurface,
        kTextBeyondPlate,
        kEmptyTitle,
        kWaiting,
        kPopupUnder,
        kCityAbove,
        kTextCovered,
        kTextHidden,
        kTextFaint,
        kCityOverlap,
        kPlateOverPlate,
        kCutByFrame,
        kEmptyList,
        kPlaceholder,
        kCountBeyond,
        kLongTime,
        kDate1970,
        kRuleCount
    };
    // 'a' to 'r'.
    static char letter(int rule);
    // The rule's column name ("text_over_text", ...).
    static const char* name(int rule);
    // The rule of a letter or name; -1 when none.
    static int ruleNamed(const std::string& text);

    struct Finding {
        int rule = 0;
        std::string nodeClass;
        int tag = engine::Node::kNoTag;
        // The node's classes (and tags) from the scene down.
        std::string path;
        // Where it is drawn, in surface pixels (origin top-left).
        engine::Rect rect;
        // The other node: the text it runs into, its plate, what covers it ("" when none).
        std::string other;
        // The reason of the exception that lists it ("" when none does).
        std::string listedAs;
    };

    // A finding the team has looked at and accepts: for the entry ("*": every entry), the rule,
    // a match ("*", or a piece of the node's path or its class) and why.
    struct Exception {
        std::string entry;
        int rule = 0;
        std::string match;
        std::string reason;
    };
    // Reads an exception list: one tab-separated row "entry rule match reason" per line; a first
    // line "entry ..." and lines starting with '#' are skipped. A row that does not read is named
    // in `errors`.
    static std::vector<Exception> readExceptions(const std::string& text, std::vector<std::string>& errors);
    // The exception that lists the finding of an entry known by any of `entryNames`, or null.
    static const Exception* listed(const std::vector<Exception>& exceptions, const std::vector<std::string>& entryNames,
                                   const Finding& finding);

    // What the caller knows of the screen beyond its drawing.
    struct Context {
        // Every request the screen made was answered (rule n judges its lists only then).
        bool answered = false;
    };

    // Checks the running scene as it would be drawn now. `window`: the nodes the entry opened;
    // `popups`: what appeared on the hosts of windows after it opened. Without either, the scene is
    // the city's alone.
    static std::vector<Finding> check(const std::vector<engine::Node*>& window,
                                      const std::vector<engine::Node*>& popups, const Context& context);
    static std::vector<Finding> check(const std::vector<engine::Node*>& window,
                                      const std::vector<engine::Node*>& popups);

    // The rules a strict switch applies to, from letters and ranges ("a-h", "abc", "a-h,k"), "all"
    // or "none"; false (with the part that does not read in `error`) otherwise.
    static bool readRules(const std::string& text, std::vector<bool>& rules, std::string& error);
    // The rows of a findings table (layout.tsv): its first line, and one row of an entry's finding.
    static std::string tableHeader();
    static std::string tableRow(const std::string& entry, const Finding& finding);
    // "N (a 0, b 2, ...)": the findings and their count per rule.
    static std::string countsText(const std::vector<Finding>& findings);

    // The node's class name as the tables write it.
    static std::string className(const engine::Node* node);
};

} // namespace host
