// The provider's lists that several jobs work through, and what those jobs share in reading them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "collect/collection_job.h"

struct RecordList {
    RecordTotal total;
    JsonObject records;
};

// One record for each listed stock. Needs the quote host and the data-center host.
RecordList FetchStockList(const CollectionJob& job);

// The earnings pre-announcements for the chosen report date. Needs the data-center host.
RecordList FetchReportList(const CollectionJob& job);

// A whole pass over such a list.
RecordTotal WalkList(CollectionJob& job, const RecordList& list, const std::function<void(const JsonValue&)>& visit);

// The first group of the first match; empty without one.
std::string FirstSubMatch(std::string_view pattern, std::string_view reply);

// One part for each of the item's options; the ticked ones are joined by ",".
std::string JoinTickedParts(const JobScreen& screen, std::initializer_list<std::string> parts);
