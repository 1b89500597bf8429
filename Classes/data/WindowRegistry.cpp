/*
 * Maps ids and names to creator functions and runs them on demand, so a caller gets a node without
 * knowing the code that builds it. Register calls fill one map per kind of key, or the single item
 * page slot; create calls look the key up, run the creator and log when no node results. All of
 * them work on the one object that shared() returns, so registration has to come before the first
 * request for a key. No node is kept here: a repeated create call runs the creator again.
 */
#include "data/WindowRegistry.h"

#include "engine/base/Log.h"

// The instance is built on the first call, so code that registers during static initialisation
// still finds constructed maps.
WindowRegistry& WindowRegistry::shared() {
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::registerWindow(int functionId, WindowCreator creator, int frameKind) {
    // Registering an id again replaces the creator and the frame kind together; the last
    // registration wins.
    windows_[functionId] = Window{std::move(creator), frameKind};
}

void WindowRegistry::registerWindowVariant(int functionId, int variant, WindowCreator creator) {
    // Variants live in a map of their own: a window registered as (1500, 5) is not found by
    // createWindow(1500) or reported by hasWindow(1500).
    variants_[{functionId, variant}] = std::move(creator);
}

engine::Node* WindowRegistry::createWindowVariant(int functionId, int variant) const {
    auto it = variants_.find({functionId, variant});
    // The second test catches a key that was registered with an empty creator; calling an empty
    // std::function would throw std::bad_function_call.
    engine::Node* window = it != variants_.end() && it->second ? it->second() : nullptr;
    if (!window)
        engine::log("no window for id %d variant %d", functionId, variant);
    return window;
}

void WindowRegistry::registerTab(int tabId, WindowCreator creator) {
    tabs_[tabId] = std::move(creator);
}

void WindowRegistry::registerPart(const std::string& name, PartCreator creator) {
    parts_[name] = std::move(creator);
}

void WindowRegistry::registerItemPage(ItemPageCreator creator) {
    itemPage_ = std::move(creator);
}

engine::Node* WindowRegistry::createItemPage(int buttons, int value, BagObject* record, int pageKind) const {
    // There is one item page creator and no key, so the page kind is passed on for the creator to
    // tell the pages apart.
    engine::Node* page = itemPage_ ? itemPage_(buttons, value, record, pageKind) : nullptr;
    if (!page)
        engine::log("no window for id %s", kItemInfoPage);
    return page;
}

engine::Node* WindowRegistry::createWindow(int functionId, int* frameKind) const {
    auto it = windows_.find(functionId);
    engine::Node* window = it != windows_.end() && it->second.creator ? it->second.creator() : nullptr;
    // The frame kind is written only when a window was made. After a null result the caller's
    // variable keeps its old value, so the caller must test the window before using it.
    if (window && frameKind)
        *frameKind = it->second.frameKind;
    if (!window)
        engine::log("no window for id %d", functionId);
    return window;
}

engine::Node* WindowRegistry::createTab(int tabId) const {
    auto it = tabs_.find(tabId);
    engine::Node* window = it != tabs_.end() && it->second ? it->second() : nullptr;
    if (!window)
        engine::log("no window for tab id %d", tabId);
    return window;
}

engine::Node* WindowRegistry::createPart(const std::string& name, engine::Node* content, int value) const {
    auto it = parts_.find(name);
    engine::Node* part = it != parts_.end() && it->second ? it->second(content, value) : nullptr;
    if (!part)
        engine::log("no window for id %s", name.c_str());
    return part;
}

void WindowRegistry::registerPairPart(const std::string& name, PairPartCreator creator) {
    pairParts_[name] = std::move(creator);
}

engine::Node* WindowRegistry::createPairPart(const std::string& name, int first, int second) const {
    auto it = pairParts_.find(name);
    engine::Node* part = it != pairParts_.end() && it->second ? it->second(first, second) : nullptr;
    if (!part)
        engine::log("no window for id %s", name.c_str());
    return part;
}

void WindowRegistry::registerRolePart(const std::string& name, RolePartCreator creator) {
    roleParts_[name] = std::move(creator);
}

engine::Node* WindowRegistry::createRolePart(const std::string& name, long long roleId) const {
    auto it = roleParts_.find(name);
    engine::Node* part = it != roleParts_.end() && it->second ? it->second(roleId) : nullptr;
    if (!part)
        engine::log("no window for id %s", name.c_str());
    return part;
}

std::vector<WindowRegistry::Entry> WindowRegistry::entries() const {
    using Kind = Entry::Kind;
    // The maps iterate in key order, which gives the sorting within a kind. An entry with an empty
    // creator is listed too, except for the item page, which has no key and counts as registered
    // when its creator is set.
    std::vector<Entry> list;
    for (const auto& [id, window] : windows_)
        list.push_back({Kind::Window, id, 0, std::string(), window.frameKind});
    for (const auto& [key, creator] : variants_)
        list.push_back({Kind::Variant, key.first, key.second, std::string(), 0});
    for (const auto& [id, creator] : tabs_)
        list.push_back({Kind::Tab, id, 0, std::string(), 0});
    for (const auto& [name, creator] : parts_)
        list.push_back({Kind::Part, 0, 0, name, 0});
    if (itemPage_)
        list.push_back({Kind::ItemPage, 0, 0, kItemInfoPage, 0});
    for (const auto& [name, creator] : pairParts_)
        list.push_back({Kind::PairPart, 0, 0, name, 0});
    for (const auto& [name, creator] : roleParts_)
        list.push_back({Kind::RolePart, 0, 0, name, 0});
    return list;
}

const char* WindowRegistry::kindName(Entry::Kind kind) {
    switch (kind) {
    case Entry::Kind::Window:
        return "window";
    case Entry::Kind::Variant:
        return "variant";
    case Entry::Kind::Tab:
        return "tab";
    case Entry::Kind::Part:
        return "part";
    case Entry::Kind::ItemPage:
        return "item-page";
    case Entry::Kind::PairPart:
        return "pair-part";
    case Entry::Kind::RolePart:
        return "role-part";
    }
    // Reached for a value outside the enumerators. Because the switch has no default label, a
    // compiler can warn when a new kind is added without a name.
    return "?";
}

// Empties the registry but keeps the object, so references obtained from shared() stay valid. A
// new kind of creator needs its line here, or its registrations leak from one test into the next.
void WindowRegistry::resetForTests() {
    windows_.clear();
    variants_.clear();
    tabs_.clear();
    parts_.clear();
    itemPage_ = nullptr;
    pairParts_.clear();
    roleParts_.clear();
}
