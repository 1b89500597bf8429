/*
 * Turns the parallel lists of a ranking reply into one record per row, taking the same index from
 * each list. The constructors read through entryOr and textAt, so a list that is too short yields
 * a default and not an invalid access.
 */
#include "competition/RankRowObjects.h"

#include <string>
#include <type_traits>

namespace {

// Entry i of a repeated field, or the default value when the list is shorter.
template <class List> auto entryOr(const List& list, int index, decltype(list.Get(0)) fallback) {
    using Value = std::decay_t<decltype(list.Get(0))>;
    // With three entries, index 2 is read and index 3 or -1 gives the fallback. Value drops the
    // reference, so the result is a copy.
    return index >= 0 && index < list.size() ? Value(list.Get(index)) : Value(fallback);
}

std::string textAt(const google::protobuf::RepeatedPtrField<std::string>& list, int index) {
    return index >= 0 && index < list.size() ? list.Get(index) : std::string();
}

} // namespace

// The values are copied out, so the row stays valid after the reply is gone.
RankPetObject::RankPetObject(const game::GRank::Msg_180_2_& reply, int index)
    : roleId(entryOr(reply.roleidlist(), index, 0)), roleName(textAt(reply.rolenamelist(), index)),
      petName(textAt(reply.petnamelist(), index)), petStrength(entryOr(reply.petstrengthlist(), index, 0)),
      level(entryOr(reply.levellist(), index, 0)), magicLevel(entryOr(reply.magiclevel(), index, 0)),
      magicStatus(entryOr(reply.magicstatus(), index, 0)) {}

RankPetHorseObject::RankPetHorseObject(const game::GRank::Msg_180_3_& reply, int index)
    : roleId(entryOr(reply.roleidlist(), index, 0)), roleName(textAt(reply.rolenamelist(), index)),
      horseStrength(entryOr(reply.horsestrengthlist(), index, 0)), star(entryOr(reply.starlist(), index, 0)),
      model(entryOr(reply.modellist(), index, 0)), magicLevel(entryOr(reply.magiclevel(), index, 0)),
      magicStatus(entryOr(reply.magicstatus(), index, 0)) {}

// The accessors have singular names but are lists as well, and index picks this row's entry from
// each.
RankKunLunObject::RankKunLunObject(const game::GRank::Msg_180_5_& reply, int index)
    : roleId(entryOr(reply.roleid(), index, 0)), point(entryOr(reply.point(), index, 0)),
      killMonkey(entryOr(reply.killmonkey(), index, 0)), killPlayer(entryOr(reply.killplayer(), index, 0)),
      roleName(textAt(reply.rolename(), index)) {}
