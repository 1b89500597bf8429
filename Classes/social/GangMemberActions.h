#pragma once

#include <cstdint>

namespace engine {
class Node;
}
class BaseTipLayer;

// What the guild's member popups do for the member they show: the requests of module 120 about a
// post and of module 50 about the relation, the other player's card, and the side frame around a
// popup.
namespace gangmember {

// Guild posts and their captions ("GangMember_2" to "GangMember_6" for posts 1 to 5); null for
// any other post.
constexpr int kMaster = 1;
constexpr int kViceMaster = 2;
constexpr int kWarGod = 3;
constexpr int kMember = 4;
constexpr int kElder = 5;
const char* postTextKey(int post);

// The viewer's own post, read from the membership record of the store now (0 without one).
int viewerPost();

// (120, 9): the member gets the post (-1 expels), with the quick loading box.
void appoint(std::int64_t memberId, int post);
// The bodiless (120, 19) that has the member page load its list again.
void reloadMembers();
// (50, 1) befriend, (50, 3) stop being friends, (50, 5) blacklist: the member's id with the quick
// loading box.
void befriend(std::int64_t memberId);
void unfriend(std::int64_t memberId);
void blacklist(std::int64_t memberId);

// The side frame holding the node (its nearest ancestor that is one), or null.
BaseTipLayer* frameOf(engine::Node* node);
// Where a popup's further popups go: the node holding its side frame, else the popup's parent.
engine::Node* hostOf(engine::Node* popup);
// The other player's card in a new right-hand side frame (touch priority 16, closing on an outside
// touch) added to the host at z 20. Nothing without a host.
void showRoleCard(engine::Node* host, std::int64_t memberId);

} // namespace gangmember
