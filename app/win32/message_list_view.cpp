#include "app/win32/message_list_view.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "config/utf8_wide_windows.h"

namespace tavrine {

MessageListView::MessageListView(HWND listView) : listView_(listView) {
  // The whole row shows the selection, as in a list box; drawn off the screen first, so that
  // rows going by during a long build do not flicker.
  const LPARAM extended = LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER;
  SendMessageW(listView_, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
  LVCOLUMNW column{};
  column.mask = LVCF_WIDTH;
  SendMessageW(listView_, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
  FitColumn();
}

void MessageListView::Show(const SharedListLines& lines) {
  lines_ = lines;
  const std::size_t size = lines_->size();
  // A new count and the scrolling to the newest row would each draw the list at once, many
  // times a second while a long build drops lines. Kept from drawing by the default handling of
  // WM_SETREDRAW, as a list box is (the list view's own would stop keeping its scroll bar as
  // well), the list is drawn once, when the form is painted next.
  DefWindowProcW(listView_, WM_SETREDRAW, FALSE, 0);
  SendMessageW(listView_, LVM_SETITEMCOUNT, size, LVSICF_NOSCROLL | LVSICF_NOINVALIDATEALL);
  rows_ = size;
  // The vertical scroll bar may have come or gone with the count.
  FitColumn();
  if (size > 0) {
    const auto newest = static_cast<WPARAM>(size - 1);
    // A single-selection list: selecting the newest row deselects the one before.
    LVITEMW selected{};
    selected.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    selected.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(listView_, LVM_SETITEMSTATE, newest, reinterpret_cast<LPARAM>(&selected));
    SendMessageW(listView_, LVM_ENSUREVISIBLE, newest, FALSE);
  }
  DefWindowProcW(listView_, WM_SETREDRAW, TRUE, 0);
  RedrawWindow(listView_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

void MessageListView::FitColumn() const {
  RECT client{};
  GetClientRect(listView_, &client);
  if (SendMessageW(listView_, LVM_GETCOLUMNWIDTH, 0, 0) != client.right) {
    SendMessageW(listView_, LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(client.right, 0));
  }
}

LRESULT MessageListView::OnNotify(NMHDR& header) const {
  switch (header.code) {
    case LVN_GETDISPINFOW:
      FillRowText(reinterpret_cast<NMLVDISPINFOW&>(header).item);
      return 0;
    case LVN_ODFINDITEMW:
      return FindRow(reinterpret_cast<const NMLVFINDITEMW&>(header));
    case NM_CUSTOMDRAW:
      return ColourSelectedRow(reinterpret_cast<NMLVCUSTOMDRAW&>(header));
    default:
      return 0;
  }
}

void MessageListView::FillRowText(LVITEMW& item) const {
  if ((item.mask & LVIF_TEXT) == 0 || item.pszText == nullptr || item.cchTextMax <= 0) return;
  item.pszText[0] = L'\0';
  const std::size_t rows = lines_ ? std::min(rows_, lines_->size()) : 0;
  if (item.iItem < 0 || static_cast<std::size_t>(item.iItem) >= rows) return;
  const std::wstring text = WideFromUtf8((*lines_)[static_cast<std::size_t>(item.iItem)]);
  // The list view's own buffer holds 260 characters when it paints, more than a line has
  // unless it is full of characters beyond the basic plane; such a line is cut whole.
  std::size_t length = std::min(text.size(), static_cast<std::size_t>(item.cchTextMax) - 1);
  if (length < text.size() && length > 0 && IS_HIGH_SURROGATE(text[length - 1])) --length;
  std::copy_n(text.data(), length, item.pszText);
  item.pszText[length] = L'\0';
}

LRESULT MessageListView::ColourSelectedRow(NMLVCUSTOMDRAW& draw) {
  if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
  if (draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT || (draw.nmcd.uItemState & CDIS_SELECTED) == 0) {
    return CDRF_DODEFAULT;
  }
  // Drawn as an unselected row in the selection's colours: the list view would choose its own.
  draw.nmcd.uItemState &= ~static_cast<UINT>(CDIS_SELECTED);
  draw.clrText = GetSysColor(COLOR_HIGHLIGHTTEXT);
  draw.clrTextBk = GetSysColor(COLOR_HIGHLIGHT);
  return CDRF_NEWFONT;
}

int MessageListView::FindRow(const NMLVFINDITEMW& find) const {
  const LVFINDINFOW& wanted = find.lvfi;
  if ((wanted.flags & (LVFI_STRING | LVFI_PARTIAL)) == 0 || wanted.psz == nullptr) return -1;
  const std::size_t rows = lines_ ? std::min(rows_, lines_->size()) : 0;
  if (rows == 0) return -1;
  const bool prefix = (wanted.flags & LVFI_PARTIAL) != 0;
  const std::wstring_view typed = wanted.psz;
  const auto matches = [&](std::size_t row) {
    const std::wstring line = WideFromUtf8((*lines_)[row]);
    if (line.size() < typed.size() || (!prefix && line.size() != typed.size())) return false;
    return CompareStringOrdinal(line.data(), static_cast<int>(typed.size()), typed.data(),
                                static_cast<int>(typed.size()), TRUE) == CSTR_EQUAL;
  };
  const std::size_t start = std::clamp<std::size_t>(std::max(find.iStart, 0), 0, rows);
  const std::size_t end = (wanted.flags & LVFI_WRAP) != 0 ? start + rows : rows;
  for (std::size_t step = start; step < end; ++step) {
    const std::size_t row = step % rows;
    if (matches(row)) return static_cast<int>(row);
  }
  return -1;
}

}  // namespace tavrine
