// The grid page's work file: records read into the grid and the grid written
// back, both through the record codec.
#include <algorithm>
#include <cassert>

#include "common/list_helpers.h"
#include "common/number_text.h"
#include "common/message_ids.h"
#include "borlex/grid/grid_page.h"
#include "borlex/grid/grid_page_values.h"
#include "borlex/sections/record_codec.h"
#include "borlex/sections/work_files.h"
#include "common/save_failure.h"
#include "platform/fs.h"
#include "platform/ui/msgbox.h"

namespace borlex {

namespace {

bool SameNumber(const std::string& a, const std::string& b) {
  double x = 0, y = 0;
  return HasNumber(ReadNumberText(a, &x)) && HasNumber(ReadNumberText(b, &y)) && x == y;
}

// The values a cell of column was read from, when it still holds the text
// they gave it.
const RecordValues* ValuesReadAs(const std::vector<std::map<std::string, RecordValues>>& read, int column,
                                 const std::string& text) {
  if (column < 1 || static_cast<std::size_t>(column) >= read.size()) return nullptr;
  const auto it = read[static_cast<std::size_t>(column)].find(text);
  return it == read[static_cast<std::size_t>(column)].end() ? nullptr : &it->second;
}

}  // namespace

int GridPage::LoadSectionFile() {
  assert(config_.record && "a grid page needs its record format");
  std::fill(rowBuffer_.begin(), rowBuffer_.end(), std::string());
  readCells_.assign(static_cast<std::size_t>(ColumnCount()) + 1, {});
  std::vector<RecordValues> records;
  if (!ReadRecords(SectionWorkFilePath(sectionCode_), *config_.record, records)) return 0;
  const RecordFormat& format = *config_.record;
  int rows = 0;
  std::vector<std::string> cells(static_cast<std::size_t>(ColumnCount()) + 1);
  std::vector<bool> asRead(cells.size());
  std::vector<RecordValues> readValues(cells.size());
  for (const RecordValues& values : records) {
    for (int c = 1; c <= ColumnCount(); ++c) {
      asRead[c] = false;
      readValues[c].clear();
      const int field = format.FieldOfColumn(c);
      const bool has = field > 0 && static_cast<std::size_t>(field) <= values.size();
      const GridColumn& col = config_.columns[c - 1];
      if (!has) cells[c].clear();
      else if (col.note) cells[c] = NoteFromFile(values[field - 1], col.noteLimit);
      else if (col.IsList() && format.FieldAt(field).repeats) {
        readValues[c].assign(values.begin() + (field - 1), values.end());
        cells[c] = ListCellFromValues(col, readValues[c]);
        asRead[c] = true;
      } else {
        cells[c] = values[field - 1];
        readValues[c] = {cells[c]};
        asRead[c] = true;
      }
    }
    // Taken before the page's hook: a cell the page fills in is its own value.
    std::vector<std::string> read = cells;
    if (!TakeLoadedRow(cells)) continue;
    // A row the list refuses is not counted: its cells would go to the next one.
    if (!AddListCellText(*this, rows, 0, cells[1], kGridId)) continue;
    for (int c = 2; c <= ColumnCount(); ++c) AddListCellText(*this, rows, c - 1, cells[c], kGridId);
    for (int c = 1; c <= ColumnCount(); ++c)
      if (asRead[c] && cells[c] == read[c]) readCells_[c].emplace(std::move(read[c]), readValues[c]);
    ++rows;
  }
  return rows;
}

std::string GridPage::ComposeSectionFile(const std::vector<RecordValues>& records) const {
  // SaveSectionFile formatted every value already, or kept it as read.
  const RecordFormat verbatim = config_.record->Verbatim();
  std::string out;
  for (const RecordValues& values : records) AppendRecord(out, verbatim, values);
  return out;
}

bool GridPage::IsReadCell(int column, const std::string& text) const {
  return ValuesReadAs(readCells_, column, text) != nullptr;
}

bool GridPage::TakeLoadedRow(std::vector<std::string>& cells) { return KeyIsValid(config_.key, cells[1]); }

bool GridPage::HoldsAnyCell(const std::vector<std::string>& cells) {
  for (std::size_t c = 1; c < cells.size(); ++c)
    if (!cells[c].empty()) return true;
  return false;
}

bool GridPage::SaveSectionFile() {
  assert(config_.record && "a grid page needs its record format");
  auto* grid = Grid();
  const GridKey& key = config_.key;
  // Every row with a valid key, also below an emptied row; without a key
  // every row up to the last filled one, as it stands.
  std::vector<int> rows;
  const bool every = config_.saveEveryRow && config_.order == SaveOrder::GridOrder;
  const int count = key.kind == KeyKind::None || every ? GetLastFilledRow() : grid->GetItemCount();
  for (int r = 0; r < count; ++r)
    if (every || KeyIsValid(key, grid->GetItemText(r, 0))) rows.push_back(r);
  switch (config_.order) {
    case SaveOrder::ByKey:
      std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return RowKeyLess(a, b); });
      break;
    case SaveOrder::Grouped: {
      const int g = config_.groupColumn - 1;
      std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        std::string ga = grid->GetItemText(a, g), gb = grid->GetItemText(b, g);
        if (GroupLess(ga, gb)) return true;
        if (GroupLess(gb, ga)) return false;
        return RowKeyLess(a, b);
      });
      break;
    }
    case SaveOrder::ByPage:
      std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return RowSavesBefore(a, b); });
      break;
    case SaveOrder::GridOrder: break;
  }
  const RecordFormat& format = *config_.record;
  std::vector<RecordValues> records;
  RecordValues values;
  for (int r : rows) {
    values.assign(static_cast<std::size_t>(format.FieldCount()), std::string());
    for (int n = 1; n <= format.FieldCount(); ++n) {
      const int c = format.FieldAt(n).column;
      if (c < 1 || c > ColumnCount()) continue;
      const std::string cell = grid->GetItemText(r, c - 1);
      const GridColumn& col = config_.columns[c - 1];
      if (format.FieldAt(n).repeats && col.IsList()) {
        // One element per value of the list, none for an empty one. A list
        // as read whose values would split apart (an element holding the
        // separator) keeps its elements.
        values.pop_back();
        std::vector<std::string> listed = ListValuesOfCell(col, cell);
        const RecordValues* read = ValuesReadAs(readCells_, c, cell);
        if (read && listed.size() > read->size()) {
          values.insert(values.end(), read->begin(), read->end());
          continue;
        }
        for (std::string& v : listed)
          values.push_back(FormatValue(format.FieldAt(n).format, FormatValue(col.saveFormat, v)));
        continue;
      }
      std::string v = c == 1 ? NormalizeKey(key, cell) : FormatValue(col.saveFormat, cell);
      v = FormatValue(format.FieldAt(n).format, v);
      // A value as the file gave it keeps its own digits: the formats
      // rewrite it only where the number stays the same ("2.5" as "2.50",
      // not 0.15 as 0.1).
      values[n - 1] = IsReadCell(c, cell) && !SameNumber(v, cell) ? cell : v;
    }
    records.push_back(values);
  }
  if (!plat::fs::WriteWholeFile(SectionWorkFilePath(sectionCode_), ComposeSectionFile(records))) {
    ShowSaveFailure(kMsgCannotSave, SectionWorkFilePath(sectionCode_));
    return false;
  }
  return true;
}

}  // namespace borlex
