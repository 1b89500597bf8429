#pragma once

// The game's enumerations that scripts see as global constants, with the values of the game's
// design. The script package binds them under these names; a class that declares one of these
// enumerations natively must keep the same values (its package entry may then name it instead).
namespace scriptconstants {

enum GameSystemId { kGameSystemId_Unknow, kGameSystemId_Equip, kGameSystemId_Prop };

enum FriendKind { kFriend_No, kFriend_Good, kFriend_Black };

enum GangPermission {
    kPermission_MoveRich = 1,
    kPermission_Notification,
    kPermission_TongGao,
    kPermission_FireMember,
    kPermission_Xuanyan,
    kPermission_NoSpeek,
    kPermission_ApplyMember,
    kPermission_DismissGang,
    kPermission_Building,
    kPermission_WeekAward,
    kPermission_AttackMonster,
    kPermission_GiveJob,
};

enum Direction { Down, Up, Left, Right, Down_Left, Up_Left, Down_Right, Up_Right };

enum ActionState { Idle, Run };

enum BaseTipSide { kBaseTipAtLeft = 1, kBaseTipAtRight };

enum TouchDoubleState { touchDoubleStayBy = 1, touchDoubleStart, touchDoubleWait };

enum AutoTaskSelect { kAutoTaskSelect_Main, kAutoTaskSelect_Bang };

enum TutorialNodeDirection {
    kTutorialNodeDirection_Up,
    kTutorialNodeDirection_UpRight,
    kTutorialNodeDirection_Right,
    kTutorialNodeDirection_Down,
    kTutorialNodeDirection_Left,
};

enum TutorialBtnPosState {
    kTutorialBtnPosState_XunLu,
    kTutorialBtnPosState_MainUi,
    kTutorialBtnPosState_mijing,
    kTutorialBtnPosState_active,
    kTutorialBtnPosState_zhongji,
    kTutorialBtnPosState_welcome,
};

enum TutorialNodeState {
    kTutorialNodeState_NULL,
    kTutorialNodeState_MainUi,
    kTutorialNodeState_inFuncLayer,
    kTutorialNodeState_ActiveLayer,
};

enum FunctionLayerType {
    tFunctionLayerType_MainUI,
    tFunctionLayerType_FullScene,
    tFunctionLayerType_other,
    tFunctionLayerType_Blink,
};

enum SliderScrollViewDirection { kSliderScrollViewDirectionHorizontal, kSliderScrollViewDirectionVertical };

enum MainUISelectBtnState {
    kMainUISelectBtnState_MainUI,
    kMainUISelectBtnState_CopyMap,
    kMainUISelectBtnState_WorldBoss,
};

} // namespace scriptconstants
