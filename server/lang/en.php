<?php
// Every text a visitor reads, in English: the source of every other language. Plural texts are keyed by the
// plural category of the number they carry; "%s" (or "%1$s", "%2$s" where order may change) are the values.
return [
    // Shown when a page cannot be drawn at all.
    'page_title' => 'Poll',
    'no_such_poll' => 'This poll does not exist.',
    'poll_unavailable' => 'The poll cannot be shown right now. Please try again later.',
    'results_unavailable' => 'The results cannot be shown right now. Please try again later.',
    // The voting form.
    'vote_button' => 'Vote',
    'choose_answer' => 'Choose an answer',
    'no_answers' => 'This poll has no answers yet.',
    'view_results' => 'View results',
    'current_results' => 'Current results',
    'pick_one' => 'Please choose an answer.',
    'pick_some' => 'Please choose at least one answer.',
    // Votes refused before they were counted.
    'refused_origin' => 'Your vote was not counted because it was sent from another page. Please vote here.',
    'refused_form' => 'This form had expired, so your vote was not counted. Please vote again.',
    'work_needed' => 'Voting here needs JavaScript right now, because many votes are arriving from your network.'
        . ' Please turn JavaScript on, or try again later.',
    'work_again' => 'Please choose your answer and vote again.',
    // A front end of the site that cannot take votes for now (it lacks the site's voter key).
    'vote_not_counted' => 'Your vote could not be counted just now. Please try again in a moment.',
    // A closed poll: the field for the visitor's voting code, and why a code was refused.
    'code_label' => 'Voting code',
    'code_missing' => 'This poll takes votes only with a voting code. Please enter yours.',
    'code_unknown' => 'This voting code is not valid for this poll, so your vote was not counted. Please check the code and vote again.',
    'code_used' => 'This voting code has already been used, so your vote was not counted.',
    // What happened to a vote, and where the poll stands.
    'thanks' => 'Thank you for voting.',
    'already_voted' => 'You have already voted in this poll.',
    'poll_closed' => 'This poll is closed.',
    'voting_ended' => 'Voting has ended.',
    'poll_changed' => 'The poll has changed; your vote was not counted.',
    // %1$s: date and time in the site's time zone, %2$s: the zone's name.
    'opens_on' => 'Voting opens on %1$s (%2$s).',
    // Not a text: how this language writes a date with its time, in CLDR's pattern letters. Leave it out of a
    // language to use CLDR's own pattern for that language.
    'date_pattern' => 'yyyy-MM-dd HH:mm',
    // The results.
    'votes' => ['one' => '%s vote', 'other' => '%s votes'],
    // %1$s: the votes ("3 votes"), %2$s: their share ("25%").
    'votes_share' => '%1$s (%2$s)',
    'total_votes' => 'Total votes: %s',
    'total_voters' => 'Voters: %s',
    'results_private' => 'The results of this poll are not public.',
    'back_to_poll' => 'Back to the poll',
];
