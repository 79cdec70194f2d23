-- table activity_log
CREATE TABLE "activity_log" (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    group_id TEXT,
    timestamp DATETIME NOT NULL,
    origin TEXT NOT NULL CHECK (origin IN ('ui', 'ai', 'planner')),
    action_type TEXT NOT NULL,
    item_kind TEXT NOT NULL CHECK (item_kind IN ('event', 'reminder', 'note', 'reminderList')),
    item_id TEXT NOT NULL,
    before_json TEXT,
    after_json TEXT,
    is_undoable BOOLEAN NOT NULL DEFAULT 1,
    undone_at DATETIME,
    undo_error TEXT,
    summary TEXT
);

-- index activity_log_on_group_id
CREATE INDEX activity_log_on_group_id ON activity_log (group_id);

-- index activity_log_on_timestamp
CREATE INDEX activity_log_on_timestamp ON activity_log (timestamp);

-- table clipboard_items
CREATE TABLE clipboard_items (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    kind TEXT NOT NULL CHECK (kind IN ('text', 'link', 'image', 'file')),
    content_hash TEXT NOT NULL UNIQUE,
    text TEXT NOT NULL,
    payload BLOB,
    payload_type TEXT,
    thumbnail BLOB,
    source_app_name TEXT,
    source_bundle_id TEXT,
    is_pinned BOOLEAN NOT NULL DEFAULT 0,
    copied_at DATETIME NOT NULL
, preview_checked_at DATETIME, pin_order INTEGER, edited_at DATETIME);

-- index clipboard_items_on_copied_at
CREATE INDEX clipboard_items_on_copied_at ON clipboard_items (copied_at);

-- table links
CREATE TABLE links (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    source_kind TEXT NOT NULL CHECK (source_kind IN ('event', 'reminder', 'note')),
    source_id TEXT NOT NULL,
    target_kind TEXT NOT NULL CHECK (target_kind IN ('event', 'reminder', 'note')),
    target_id TEXT NOT NULL,
    created_at DATETIME NOT NULL,
    UNIQUE (source_kind, source_id, target_kind, target_id)
);

-- index links_on_source
CREATE INDEX links_on_source ON links (source_kind, source_id);

-- index links_on_target
CREATE INDEX links_on_target ON links (target_kind, target_id);

-- table schema_migrations
CREATE TABLE schema_migrations (identifier TEXT NOT NULL PRIMARY KEY);

-- table search_index
CREATE VIRTUAL TABLE search_index USING fts5(
    item_kind UNINDEXED,
    item_id UNINDEXED,
    title,
    body,
    container,
    date_start UNINDEXED,
    date_end UNINDEXED,
    updated_at UNINDEXED,
    tokenize = 'unicode61 remove_diacritics 2',
    prefix = '2 3'
);

-- table search_index_config
CREATE TABLE 'search_index_config'(k PRIMARY KEY, v) WITHOUT ROWID;

-- table search_index_content
CREATE TABLE 'search_index_content'(id INTEGER PRIMARY KEY, c0, c1, c2, c3, c4, c5, c6, c7);

-- table search_index_data
CREATE TABLE 'search_index_data'(id INTEGER PRIMARY KEY, block BLOB);

-- table search_index_docsize
CREATE TABLE 'search_index_docsize'(id INTEGER PRIMARY KEY, sz BLOB);

-- table search_index_idx
CREATE TABLE 'search_index_idx'(segid, term, pgno, PRIMARY KEY(segid, term)) WITHOUT ROWID;

-- table search_item_rows
CREATE TABLE search_item_rows (
    item_kind TEXT NOT NULL,
    item_id TEXT NOT NULL,
    index_rowid INTEGER NOT NULL, content_hash INTEGER,
    PRIMARY KEY (item_kind, item_id, index_rowid)
) WITHOUT ROWID;

-- table search_pass_stamps
CREATE TABLE search_pass_stamps (
    item_kind TEXT PRIMARY KEY,
    stamp BLOB NOT NULL
) WITHOUT ROWID;

-- table settings
CREATE TABLE settings (
    key TEXT PRIMARY KEY,
    value_json TEXT NOT NULL
);

-- table sqlite_sequence
CREATE TABLE sqlite_sequence(name,seq);

-- table task_estimates
CREATE TABLE task_estimates (
    reminder_id TEXT PRIMARY KEY,
    minutes INTEGER NOT NULL CHECK (minutes > 0)
);

