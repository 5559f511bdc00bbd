-- One poll with 1,000,000 ballots over the last 365 days (all 8 slots of each day used), for the results action.
SET SESSION sql_log_bin = 0;
DELETE FROM quorvex_daily;
INSERT INTO quorvex_polls (title, width, unit, description, active, header_text, header_visible, header_url,
    header_img, footer_text, footer_visible, footer_url, footer_img, poll_type, question, theme_id, voters)
VALUES ('Bench poll with a million votes', 150, 0, '', 'Y', '', 'N', '', '', '', 'N', '', '', 0,
    'Which one, over a year?', 1, 1000000);
SET @poll = LAST_INSERT_ID();
INSERT INTO quorvex_answers (poll_id, position, text, votes)
SELECT @poll, seq, CONCAT('Answer ', seq + 1), ELT(seq + 1, 400000, 300000, 200000, 100000) FROM seq_0_to_3;
-- 2,920 rows of 342 or 343 ballots: 1,000,000 in all.
INSERT INTO quorvex_daily (poll_id, day, slot, votes)
SELECT @poll, DATE_FORMAT(CURDATE() - INTERVAL (seq DIV 8) DAY, '%Y%m%d'), seq % 8, 342 + IF(seq < 1360, 1, 0)
FROM seq_0_to_2919;
ANALYZE TABLE quorvex_daily;
SELECT @poll AS poll_id;
