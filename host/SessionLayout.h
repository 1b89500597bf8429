#pragma once

#include "engine/scene/Node.h"
#include "host/LayoutCheck.h"
#include "host/RequestWatch.h"
#include "host/SessionRun.h"

#include <string>
#include <utility>
#include <vector>

namespace host {

// The layout check (LayoutCheck) at each milestone of a session, as the gallery checks its
// entries: at each milestone's screenshot it checks the scene as drawn, with the screens on the
// hosts of windows as the window (those that came up after the first of them as its popups) and
// the rest as the city, and writes one row per finding to its table. A finding of a strict rule
// that the exception list does not name fails the session.
class SessionLayout : public MilestoneCheck {
public:
    // `table`: the file of the findings; `exceptions`: the exception list ("" = none; one that does
    // not read fails the session); `strictRules`: by rule (empty: none).
    SessionLayout(std::string table, const std::string& exceptions, std::vector<bool> strictRules);

    // Any thread: a line of the client's log (the requests and their answers).
    void noteLogLine(const std::string& line) override;
    // After each frame: notes when each screen came up.
    void afterFrame(int frame) override;
    // At a milestone's screenshot: `names` are the milestone's name and the screenshot's name
    // without ".png" (the table's entry, the exception list's).
    void check(const std::vector<std::string>& names) override;

    // "layout findings: N (a 0, ...), M listed as exceptions, K not listed, rows in FILE".
    std::string summary() const override;
    // False on an unlisted finding of a strict rule, or an exception list that does not read.
    bool ok() const override;
    const std::vector<std::pair<std::string, LayoutCheck::Finding>>& findings() const { return findings_; }

private:
    bool strict(int rule) const;
    void writeTable() const;

    std::string table_;
    std::vector<bool> strictRules_;
    std::vector<LayoutCheck::Exception> exceptions_;
    std::vector<std::string> exceptionErrors_;
    RequestWatch requests_;
    // The hosted nodes and the frame each was first seen at.
    struct Seen {
        engine::WeakNodeRef node;
        int frame = 0;
    };
    std::vector<Seen> seen_;
    // The main interface's own nodes, as it was when it came (its children and their children).
    engine::WeakNodeRef mainInterface_;
    std::vector<engine::WeakNodeRef> mainInterfaceOwn_;
    std::vector<std::pair<std::string, LayoutCheck::Finding>> findings_;
};

} // namespace host
