#include "tools/demopack/DemoTables.h"

namespace demopack {

std::vector<configwriter::Table> designTables() {
    using configwriter::Table;
    const signed char I = configwriter::kIntegerColumn;
    const signed char T = configwriter::kTextColumn;
    return {
        Table{"加载提示",
              {I, T, T, T},
              {{1, "", "", "每次登录都能领取在线奖励。"}, {2, "", "", "组队挑战副本,收获更多。"}}},
        Table{"GlobalData", {I}, {{1}}},
        Table{"deleteFilePath", {T}, {}},
        Table{"demoMaps", {I, T}, {{10101, "青石镇"}, {10201, "落霞谷"}, {10301, "望月峰"}}},
        Table{"demoItems", {I, T, I}, {{40001, "回春丹", 1}, {40002, "清心丹", 2}}},
    };
}

std::vector<std::pair<std::string, std::string>> interfaceTexts() {
    return {
        {"LoginScene_1", "客户端版本 %s"},
        {"Download_1", "正在检查资源更新……"},
        {"Download_2", "正在解压游戏资源……"},
        {"Download_3", "无法获取资源版本,请检查网络后重试"},
        {"Download_4", "(首次安装)"},
        {"Download_5", "发现新资源 %s%s,是否下载?"},
        {"Download_6", "资源已是最新"},
        {"Download_7", "资源更新完成"},
        {"Download_8", "资源解压完成"},
        {"Download_9", "网络错误,请重试"},
        {"Download_10", "已下载 %.0fK / %.0fK (%.1fK/s)"},
        {"Download_11", "资源版本 %d"},
        {"GangActDonate_9", "确定"},
        {"GangActDonate_10", "取消"},
        {"LoadResSce_5", "正在连接服务器……"},
        {"LoadResSce_6", "正在检查资源……"},
        {"LoadResSce_8", "无法连接服务器,请重试"},
        {"LoadResSce_14", "正在加载配置 %d/%d"},
        {"LoadResSce_15", "正在准备游戏 %d/3"},
        {"Loading_1", "小提示:%s"},
        {"Loading_2", "正在加载……"},
        {"LoginScene_6", "流畅"},
        {"ServerSelectNLayer_1", "最近登录"},
        {"ServerSelectNLayer_2", "服务器列表"},
        {"ServerSelectNLayer_3", "%d-%d区"},
        {"ServerSelectNLayer_5", "流畅"},
        {"ServerSelectNLayer_6", "繁忙"},
        {"ServerSelectNLayer_7", "爆满"},
        {"ServerSelectNLayer_10", "%d-%d区"},
        {"ServerSelectNLayer_11", "推荐"},
        {"LoginScene_7", "繁忙"},
        {"LoginScene_8", "爆满"},
        {"LoginScene_16", "请先登录账号"},
        {"LoginScene_17", "服务器维护中"},
    };
}

} // namespace demopack
