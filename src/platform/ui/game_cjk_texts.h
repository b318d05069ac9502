// The game's Chinese texts (confirmation dialogues and save messages). The UI registers them
// with its GlyphSet before the first atlas is built, so their glyphs are always present; a
// text added at run time through UiContext::AddGlyphText rebuilds the atlas once.
#pragma once

#include <string_view>

namespace qb {

inline constexpr std::u8string_view kGameCjkTexts[] = {
    u8"您确定要清除世界吗？",
    u8"您确定要删除吗",
    u8"?",
    u8" 保存成功      ",
    u8"您确实要删除此修改吗？",
    u8"您确定要退出编辑吗？您将丢失未保存的更改",
    u8"您确定要将此元素设置为背景吗？此后，您只能通过所有元素列表访问其设置，直到背景状态被禁用",
    u8"您确定要重置所有被击败的 Boss 的统计数据吗？",
    u8"您确定要重置所有被毁水果的统计数据吗？",
    u8"此操作无法撤消",
};

}  // namespace qb
