#include "common/common_texts.h"

#include "common/statistics_manager.h"
#include "platform/ui/glyph_texts.h"

namespace qb {

void RegisterCommonTexts() {
    GlyphTexts::Register(StatisticsManager::kResetKillsQuestion);
    GlyphTexts::Register(StatisticsManager::kResetBossesQuestion);
    GlyphTexts::Register(StatisticsManager::kCannotBeUndoneNote);
    // The screens still to come; their glyphs are in the font from the first frame.
    for (const char8_t* text : {
             u8"您确定要删除吗",                            // delete this?
             u8"保存成功",                                  // saved
             u8"您确实要删除此修改吗？",                    // delete this mod?
             u8"您确定要退出编辑吗？您将丢失未保存的更改",  // leave the editor, losing changes?
             u8"您确定要将此元素设置为背景吗？此后，您只能通过所有元素列表访问其设置，"
             u8"直到背景状态被禁用",  // make this element the background?
         })
        GlyphTexts::Register(std::u8string_view(text));
}

}  // namespace qb
