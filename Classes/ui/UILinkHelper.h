#pragma once

// Opens what a link id of the design table "界面ID大全" names: a main-interface button, a function
// window by function id, one of a few windows of its own, or a script screen. Screens that carry
// a "go there" button pass the link id here instead of knowing their target.
class UILinkHelper {
public:
    // Link kinds of column "c".
    enum LinkKind { kMainUIButton = 1, kFunctionWindow = 2, kOwnWindow = 3, kScriptScreen = 5 };

    static UILinkHelper* shared();
    // The instance shared() made (null before its first call), as scripts read it.
    static UILinkHelper* m_UILinkHelper;

    // The helper holds no state: an instance a script makes opens links as the shared one does.
    UILinkHelper() = default;

    // 0 when the link id has no row; 1 otherwise (also when its kind does nothing).
    int gotoTheLayer(int linkId);
    // Opens a window of the table below in a full-screen frame; other ids do nothing.
    void openOneWindows(int windowId);
};
