/*
 * Lists the robbery records of one kind and asks for a battle replay when a row's picture is
 * tapped. No record is copied: the table's rows and the tap handler go back to the store by
 * position. Replies only trigger Update(), which counts the records again and reloads the table.
 */
#include "activities/DartRecordLayer.h"

#include "activities/DartLayer.h"
#include "data/XDataArray.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TableCell.h"
#include "net/SocketHelper.h"
#include "records/DartRecordObject.h"
#include "scene.pb.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"

namespace {

using engine::Point;

constexpr int kPriority = 47;

// Any kind other than 1 selects the personal list.
XDataArray* listOf(int kind) {
    return kind == 1 ? screenkit::store()->dartWorldArray : screenkit::store()->dartPersonalArray;
}

// Returns null for a missing list, a position outside it or an object of another type, so callers
// need one check only.
const DartRecordObject* recordAt(int kind, int index) {
    XDataArray* list = listOf(kind);
    if (!list || index < 0 || index >= list->count())
        return nullptr;
    return dynamic_cast<const DartRecordObject*>(list->objectAtIndex(index));
}

} // namespace

DartRecordLayer* DartRecordLayer::create(int kind) {
    return screenkit::create<DartRecordLayer>(kind);
}

bool DartRecordLayer::init(int kind) {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    // Anything but 2 becomes 1, so an odd value shows the world records and recordKind_ is 1 or 2
    // from here on.
    recordKind_ = kind == 2 ? 2 : 1;
    OnUIDeal();
    Update();
    // Module and command are packed into one number and split again below: 2600008 gives 260 and
    // 8.
    for (int id : {260 * 10000 + 4, 260 * 10000 + 8}) {
        replies_.on(id / 10000, id % 10000, this, &DartRecordLayer::onChanged);
    }
    return true;
}

void DartRecordLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void DartRecordLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

void DartRecordLayer::OnUIDeal() {
    screenkit::sprite(this, "com_layer_bg.png", Point(0.f, 6.f), -1);
    screenkit::sprite(this, "com_bottom_bg.png", Point(), 0);
    tableView_ = screenkit::topDownTable(this, this, this, engine::Size(1000.f, 530.f), kPriority,
                                         Point(-500.f, -270.f), 1);
}

int DartRecordLayer::recordCount() const {
    XDataArray* list = listOf(recordKind_);
    return list ? list->count() : 0;
}

// The count is taken before the reload because the table asks for its row count during it.
void DartRecordLayer::Update() {
    records_ = recordCount();
    if (tableView_)
        tableView_->reloadData();
}

void DartRecordLayer::onChanged(const ResponseData&) {
    Update();
}

// The tag is the row's position, read against the list as it is now; a position no longer in the
// list sends nothing.
void DartRecordLayer::menuCallBack(engine::MenuItem* sender) {
    const DartRecordObject* record = sender ? recordAt(recordKind_, sender->tag()) : nullptr;
    if (!record)
        return;
    game::GScene::Msg_70_9 request;
    request.set_fileid(record->battleFileId);
    SocketHelper::sharedSocketHelper()->sendMessage(70, 9, request, Loading::Quick);
}

engine::Size DartRecordLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(1000.f, 80.f);
}

unsigned DartRecordLayer::numberOfCellsInTableView(engine::TableView*) {
    // The smaller of the count at the last Update() and the present one. If the list shrank from
    // 12 to 10, the table gets 10 rows; if it grew, the new rows wait for the next Update().
    return static_cast<unsigned>(records_ < recordCount() ? records_ : recordCount());
}

engine::TableCell* DartRecordLayer::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    cell->removeAllChildren(true);
    const DartRecordObject* record = recordAt(recordKind_, int(index));
    if (!record)
        return cell;
    screenkit::sprite(cell, "com_line_short2.png", Point(500.f, 40.f), 0, 2.f);
    const char* picture = record->battleResult != 0 ? "com_win.png" : "com_lost.png";
    // The win or loss picture doubles as the replay button, and its tag carries the row to
    // menuCallBack.
    GameHelper::sharedGameHelper()->AddSpriteFrameMenu(picture, picture, kPriority, cell, this,
                                                       GameHelper::menuHandler(&DartRecordLayer::menuCallBack),
                                                       Point(80.f, 40.f), int(index), 0);
    if (XColorText* line = XColorText::create(DartLayer::RecordColorText(record, recordKind_), 24, 1000)) {
        line->setPosition(610.f, 40.f);
        cell->addChild(line, 1);
    }
    return cell;
}
