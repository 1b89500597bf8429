/*
 * Gathers layout findings over a session and writes the table again after each milestone. Log
 * lines feed the request counter, each frame notes which hosted nodes are new, and check() sorts
 * the visible ones into window and popups by those frames. afterFrame must run before check within
 * a frame, as SessionRun does it, or a node that is new in that frame has no first frame yet.
 * summary() and ok() read the findings gathered so far.
 */
#include "host/SessionLayout.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "host/GalleryRun.h"
#include "social/ChatLoudSpeakerNode.h"
#include "ui/SceneManager.h"
#include "ui/XBanner.h"
#include "ui/XLoadingBox.h"
#include "ui/XTipView.h"

#include <algorithm>

namespace host {

SessionLayout::SessionLayout(std::string table, const std::string& exceptions, std::vector<bool> strictRules)
    : table_(std::move(table)), strictRules_(std::move(strictRules)) {
    if (!exceptions.empty()) {
        std::string text;
        if (!engine::FileUtils::shared().readAll(exceptions, text))
            exceptionErrors_.push_back("cannot read " + exceptions);
        else
            exceptions_ = LayoutCheck::readExceptions(text, exceptionErrors_);
        for (const std::string& error : exceptionErrors_)
            engine::logAt(engine::LogLevel::Error, "game-host: session layout exceptions %s: %s", exceptions.c_str(),
                          error.c_str());
    }
    // Writes the header alone, so there is a table even when no milestone is reached.
    writeTable();
}

void SessionLayout::noteLogLine(const std::string& line) {
    requests_.noteLogLine(line);
}

void SessionLayout::afterFrame(int frame) {
    for (engine::Node* node : GalleryRun::hostedNow())
        if (std::none_of(seen_.begin(), seen_.end(), [node](const Seen& seen) { return seen.node.get() == node; }))
            seen_.push_back({engine::WeakNodeRef(node), frame});
    // Entries whose node is gone are dropped, so the list follows the screens that are alive.
    seen_.erase(std::remove_if(seen_.begin(), seen_.end(), [](const Seen& seen) { return !seen.node; }), seen_.end());
    // The main interface's own corners and buttons are the city's; what comes on them later is not.
    engine::Node* main = SceneManager::sharedSceneManager()->getMainUILayer();
    // Only a change of the layer takes the list again. It holds the layer's first two levels as
    // they stood in the frame the layer was first noticed, so a button added later counts as a
    // screen's node.
    if (main != mainInterface_.get()) {
        mainInterface_.reset(main);
        mainInterfaceOwn_.clear();
        if (main)
            for (engine::Node* child : main->children()) {
                mainInterfaceOwn_.emplace_back(child);
                for (engine::Node* grandChild : child->children())
                    mainInterfaceOwn_.emplace_back(grandChild);
            }
    }
}

// `names` must not be empty: its last element becomes the entry of each row.
void SessionLayout::check(const std::vector<std::string>& names) {
    SceneManager* manager = SceneManager::sharedSceneManager();
    engine::Node* gameScene = manager->getGameScene();
    // True for what belongs to the city and not to a screen; such nodes go into neither list. The
    // map layer needs both the tag and the game scene as its parent, since a tag alone need not be
    // unique.
    auto cityOwn = [&](engine::Node* node) {
        if (dynamic_cast<XTipView*>(node) || dynamic_cast<XBanner*>(node) || dynamic_cast<ChatLoudSpeakerNode*>(node) ||
            dynamic_cast<XLoadingBox*>(node) || node == manager->getMainUILayer() || node == manager->getTutorialLayer() ||
            node == manager->getAutoTaskBox() ||
            (gameScene && node->parent() == gameScene && node->tag() == SceneManager::kMapLayerTag))
            return true;
        return std::any_of(mainInterfaceOwn_.begin(), mainInterfaceOwn_.end(),
                           [node](const engine::WeakNodeRef& own) { return own.get() == node; });
    };
    // The screens, by when they came up: the first ones are the window, the later ones its popups.
    std::vector<std::pair<int, engine::Node*>> screens;
    for (engine::Node* node : GalleryRun::hostedNow()) {
        if (cityOwn(node) || !node->isVisibleInTree())
            continue;
        const auto seen = std::find_if(seen_.begin(), seen_.end(), [node](const Seen& s) { return s.node.get() == node; });
        // A node that afterFrame has not noted gets frame 0 and sorts before the noted ones.
        screens.emplace_back(seen == seen_.end() ? 0 : seen->frame, node);
    }
    // After the sort the front holds the earliest frame. With first frames 40, 40 and 95, the two
    // nodes of frame 40 are the window and the third is a popup. Without screens the loop below
    // does not run, so front() is not called on an empty list.
    std::stable_sort(screens.begin(), screens.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<engine::Node*> window, popups;
    for (const auto& [frame, node] : screens)
        (frame == screens.front().first ? window : popups).push_back(node);
    LayoutCheck::Context context;
    // Read before the restart, which clears the counters this answer comes from.
    context.answered = requests_.answered();
    // The next milestone's screen asks from here on.
    requests_.restart();
    for (LayoutCheck::Finding& finding : LayoutCheck::check(window, popups, context)) {
        // A non-empty listedAs is what marks a finding as excepted for summary() and ok().
        if (const LayoutCheck::Exception* exception = LayoutCheck::listed(exceptions_, names, finding))
            finding.listedAs = exception->reason;
        findings_.emplace_back(names.back(), std::move(finding));
    }
    writeTable();
}

bool SessionLayout::strict(int rule) const {
    // A rule outside the vector, negative or past its end, is not strict.
    return rule >= 0 && std::size_t(rule) < strictRules_.size() && strictRules_[std::size_t(rule)];
}

void SessionLayout::writeTable() const {
    // The text is built anew from all findings so far, so the file is complete after each
    // milestone even if the session breaks off later.
    std::string text = LayoutCheck::tableHeader();
    for (const auto& [entry, finding] : findings_)
        text += LayoutCheck::tableRow(entry, finding);
    if (!engine::FileUtils::shared().writeAll(table_, text))
        engine::logAt(engine::LogLevel::Error, "game-host: cannot write the session's layout table %s", table_.c_str());
}

std::string SessionLayout::summary() const {
    std::vector<LayoutCheck::Finding> all;
    int listed = 0, failing = 0;
    // For example, 5 findings with 2 listed and 1 of the other 3 under a strict rule give "2
    // listed as exceptions", "3 not listed" and a fault count of 1.
    for (const auto& [entry, finding] : findings_) {
        all.push_back(finding);
        listed += finding.listedAs.empty() ? 0 : 1;
        failing += finding.listedAs.empty() && strict(finding.rule) ? 1 : 0;
    }
    std::string strictRules;
    for (int rule = 0; rule < LayoutCheck::kRuleCount; ++rule)
        if (strict(rule))
            strictRules += LayoutCheck::letter(rule);
    return "layout findings: " + LayoutCheck::countsText(all) + ", " + std::to_string(listed) +
           " listed as exceptions" + (exceptionErrors_.empty() ? "" : " (the exception list does not read)") + ", " +
           std::to_string(int(all.size()) - listed) + " not listed" +
           (strictRules.empty() ? "" : " (" + std::to_string(failing) + " of rules " + strictRules + ", a fault)") +
           ", rows in " + table_;
}

bool SessionLayout::ok() const {
    // Without a readable list no finding could be excused for certain, so this fails before the
    // findings are looked at.
    if (!exceptionErrors_.empty())
        return false;
    return std::none_of(findings_.begin(), findings_.end(), [this](const auto& row) {
        return row.second.listedAs.empty() && strict(row.second.rule);
    });
}

} // namespace host
