// The collection jobs. Each returns when its item is complete, stopped or given up.
#pragma once

#include "collect/collection_job.h"

// The items of the holder row's combo.
inline constexpr int kTopHoldersSelection = 2;
inline constexpr int kShareUnlocksSelection = 3;
inline constexpr int kInstitutionHoldingsSelection = 4;
inline constexpr int kHolderStatsSelection = 5;

// The date that the profit-gap row's combo shows. The requests use the report-date combo's.
inline constexpr int kProfitGapSelection = 5;

void CollectMainBusiness(const JobContext& context);
void CollectConceptThemes(const JobContext& context);
void CollectMainForceCost(const JobContext& context);
void CollectTopHolders(const JobContext& context);
void CollectShareUnlocks(const JobContext& context);
void CollectInstitutionHoldings(const JobContext& context);
void CollectHolderStats(const JobContext& context);
void CollectProfitGap(const JobContext& context);
void CollectForecast(const JobContext& context);
void CollectEarningsPreview(const JobContext& context);
void CollectShareholderCount(const JobContext& context);
