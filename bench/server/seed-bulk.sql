-- 10,000 polls with four answers each and 1,000,000 recorded votes (100 per poll, split 40/30/20/10),
-- written straight into the tables with MariaDB's sequence engine.
SET SESSION sql_log_bin = 0;
DELETE FROM quorvex_voters;
DELETE FROM quorvex_counts;
DELETE FROM quorvex_answers;
DELETE FROM quorvex_polls;

INSERT INTO quorvex_polls (title, width, unit, description, active, header_text, header_visible, header_url,
    header_img, footer_text, footer_visible, footer_url, footer_img, poll_type, question, theme_id, voters)
SELECT CONCAT('Bench poll ', seq, ', with a comma'), 150 + seq % 100, 0,
    CONCAT('Description of poll ', seq, '\nsecond line & more'), IF(seq % 10 = 0, 'N', 'Y'), 'Header', 'Y',
    'https://example.org/', '', 'Footer', 'Y', '', '', seq % 3, CONCAT('Question number ', seq, '?'), 1 + seq % 6, 100
FROM seq_1_to_10000;

INSERT INTO quorvex_answers (poll_id, position, text, votes)
SELECT p.poll_id, a.seq, CONCAT('Answer ', a.seq + 1), ELT(a.seq + 1, 40, 30, 20, 10)
FROM quorvex_polls p JOIN seq_0_to_3 a;

INSERT INTO quorvex_voters (poll_id, kind, voter, voted_at)
SELECT (SELECT MIN(poll_id) FROM quorvex_polls) + seq % 10000, 'a', LEFT(MD5(seq), 32), UNIX_TIMESTAMP() - seq
FROM seq_0_to_999999;

ANALYZE TABLE quorvex_polls, quorvex_answers, quorvex_voters;
