"""The desktop suite: one run of the real program, driven step by step as a user drives it, each step
checked on the server, in the program's files or on the X server. run.sh sets the scene."""
import html
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desk  # noqa: E402
from desk import Atspi, StepFailed  # noqa: E402

PROGRAM = os.environ['DESKTOP_PROGRAM']
# The program's own folder (bin/quorvex is a link into it): the edition lies there and, the prefix
# being writable, so do the files the program writes.
FOLDER = os.path.dirname(os.path.realpath(PROGRAM))
EDITION_TOOL = os.environ['DESKTOP_EDITION_TOOL']
ENV = desk.read_env(os.environ['DESKTOP_SERVER_ENV'])
DB = desk.Database(ENV)
RUN = str(os.getpid())
PRODUCT = 'Desk Polls'
MAIN_TITLE = PRODUCT + ' v2.0'
POLL = 'Desk poll ' + RUN
THEMED_POLL = 'Desk themed ' + RUN
THEME = 'Desk theme ' + RUN
PUBLISHER = 'desk' + RUN
NEWS_TITLE = 'Desk news ' + RUN

BUTTON = Atspi.Role.PUSH_BUTTON
TEXT = (Atspi.Role.TEXT, Atspi.Role.PASSWORD_TEXT, Atspi.Role.SPIN_BUTTON)
state = {}


def check(condition, what):
    if not condition:
        raise StepFailed(what)


def sql_text(value):
    return "'" + value.replace('\\', '\\\\').replace("'", "''") + "'"


def poll_id(title):
    return DB.value('SELECT poll_id FROM quorvex_polls WHERE title = %s' % sql_text(title))


def votes_for(pid, answer):
    """An answer's count: its own column plus the count slots of newer scripts, where they exist."""
    slots = DB.value("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = DATABASE() "
                     "AND table_name = 'quorvex_counts'") == '1'
    extra = ' + (SELECT COALESCE(SUM(c.votes), 0) FROM quorvex_counts c WHERE c.answer_id = a.answer_id)' \
        if slots else ''
    value = DB.value('SELECT a.votes%s FROM quorvex_answers a WHERE a.poll_id = %s AND a.text = %s'
                     % (extra, pid, sql_text(answer)))
    return int(value) if value is not None else None


def centred(title, tolerance=2):
    """The window sits at the centre of the screen, as the X server has it."""
    geometry = desk.wait_for('geometry of "%s"' % title, lambda: desk.window_geometry(title))
    x, y, w, h = geometry
    sw, sh = desk.screen_size()
    check(abs(x - (sw - w) // 2) <= tolerance and abs(y - (sh - h) // 2) <= tolerance,
          '"%s" is at %s, not centred on a %dx%d screen' % (title, geometry, sw, sh))
    if os.environ.get('DESKTOP_SNAP_ALL'):
        time.sleep(0.5)
        desk.snapshot(title, geometry)


def snap(title, what):
    if os.environ.get('DESKTOP_SNAP_ALL'):
        time.sleep(0.3)
        desk.snapshot(title + ' ' + what, desk.window_geometry(title))


def field(win, name):
    """A text field by its accessible name, emptied and focused by a real click."""
    node = desk.find(win, name, TEXT)
    desk.click(node)
    desk.key('ctrl+a', 'BackSpace')
    return node


def dialog_with(app, button):
    """The top-level window that shows this button (message boxes have no fixed title)."""
    def probe():
        for i in range(app.get_child_count()):
            w = app.get_child_at_index(i)
            if w is not None and w.get_state_set().contains(Atspi.StateType.SHOWING) and \
                    desk.find_all(w, button, BUTTON):
                return w
        return None
    return desk.wait_for('a window with "%s"' % button, probe)


def row_cell(main, title):
    return desk.find(main, title, Atspi.Role.TABLE_CELL)


def page_drawn(node):
    """True once a web view shows more than a blank page."""
    x, y, w, h = desk.extents(node)
    out = subprocess.run(['import', '-window', 'root', '-crop', '%dx%d+%d+%d' % (w, h, x, y), '-format',
                          '%[fx:standard_deviation]', 'info:'], capture_output=True, text=True).stdout
    try:
        return float(out.strip() or 0) > 0.02
    except ValueError:
        return False


# ---- the scene ---------------------------------------------------------------------------------

def write_edition():
    news_url = ENV['URL'] + '/news/'
    text = ''.join('<%%%%%s%%%%>%s<%%%%/%s%%%%>\r\n' % (k, v, k) for k, v in [
        ('ApplicationName', PRODUCT), ('BranderCode', 'DESK-' + RUN), ('BranderType', 'Gold'),
        ('GoldNewsBaseURL', news_url), ('GoldPublID', PUBLISHER), ('CopyrightYears', '2026'),
        ('CopyrightCompany', 'Desk Publishing'), ('AboutText', 'Made for the desktop suite.'),
        ('Welcome1', '<html><body><h1>Welcome to Desk Polls</h1></body></html>'),
        ('Link1', 'Desk home^https://desk.example.com/'), ('LastNewsId', '0')])
    plain = os.path.join(FOLDER, 'edition.txt')
    with open(plain, 'w', encoding='latin-1') as f:
        f.write(text)
    subprocess.run([EDITION_TOOL, 'pack', plain, os.path.join(FOLDER, 'dbsettings.dat')], check=True,
                   stdout=subprocess.DEVNULL)
    os.remove(plain)


def add_news():
    admin = os.path.join(ENV['WEBROOT'], 'news', 'newsadmin.php')
    body = os.path.join(FOLDER, 'news.html')
    with open(body, 'w') as f:
        f.write('<p>News for the desktop suite.</p>')
    news_dir = os.path.dirname(admin)
    # The reference store's default place, beside the scripts' folder.
    os.makedirs(os.path.join(ENV['WEBROOT'], 'news-data'), exist_ok=True)
    subprocess.run(['php', admin, 'add-publisher', PUBLISHER, 'BG'], check=True, cwd=news_dir, stdout=subprocess.DEVNULL)
    subprocess.run(['php', admin, 'add-product', PUBLISHER, 'DESK-' + RUN], check=True, cwd=news_dir,
                   stdout=subprocess.DEVNULL)
    out = subprocess.run(['php', admin, 'add-news', PUBLISHER, NEWS_TITLE, 'Today', body], check=True, cwd=news_dir,
                         capture_output=True, text=True).stdout
    state['news_id'] = out.strip().split()[-1]
    os.remove(body)


def last_news_id():
    plain = os.path.join(FOLDER, 'edition-check.txt')
    subprocess.run([EDITION_TOOL, 'unpack', os.path.join(FOLDER, 'dbsettings.dat'), plain], check=True,
                   stdout=subprocess.DEVNULL)
    with open(plain, encoding='latin-1') as f:
        text = f.read()
    os.remove(plain)
    start = text.find('<%%LastNewsId%%>')
    end = text.find('<%%/LastNewsId%%>')
    return text[start + len('<%%LastNewsId%%>'):end] if start >= 0 <= end else None


# ---- the steps ---------------------------------------------------------------------------------

def start_program():
    state['process'] = subprocess.Popen([PROGRAM], cwd=os.environ['HOME'])
    state['app'] = desk.application()
    state['main'] = desk.window(state['app'], MAIN_TITLE)
    centred(MAIN_TITLE)


def leave_welcome_page():
    main = state['main']
    desk.find(main, 'Thanks, just show me the main application', BUTTON)
    desk.key('Return')  # the page's default button
    about = desk.find(main, 'About', BUTTON)
    # The image buttons sit at the bar's right end, clear of the text buttons.
    mx, my, mw, mh = desk.extents(main)
    ax, ay, aw, ah = desk.extents(about)
    for name in ('Check News', 'Check Updates', 'Help'):
        x, y, w, h = desk.extents(desk.find(main, name, BUTTON))
        check(x > ax + aw and x + w <= mx + mw, '"%s" at %d..%d, About ends at %d, window %d..%d'
              % (name, x, x + w, ax + aw, mx, mx + mw))


def settings():
    app, main = state['app'], state['main']
    desk.click(desk.find(main, 'Settings', BUTTON))
    win = desk.window(app, 'Settings')
    centred('Settings')
    for name, value in [('Site URL:', ENV['URL']), ('MYSQL Host:', 'localhost:' + ENV['DB_SOCKET']),
                        ('Polls Database:', ENV['DB_NAME']), ('Database User:', ENV['DB_USER']),
                        ('User Password:', ENV['DB_PASSWORD'])]:
        field(win, name)
        desk.type_text(value)
    desk.key('Return')
    desk.window_gone(app, 'Settings')
    with open(os.path.join(FOLDER, 'pollsettings.dat'), encoding='latin-1') as f:
        dat = f.read()
    check('webserver=' + ENV['URL'] in dat, 'pollsettings.dat lacks the site: ' + dat)
    check(ENV['DB_PASSWORD'] not in dat, 'pollsettings.dat holds the password in clear')
    with open(os.path.join(FOLDER, 'pollsettings.php'), encoding='latin-1') as f:
        php = f.read()
    check(ENV['DB_NAME'] in php and ENV['DB_SOCKET'] in php, 'pollsettings.php lacks the database')

    desk.click(desk.find(main, 'Refresh', BUTTON))
    for (title,) in DB.rows('SELECT title FROM quorvex_polls ORDER BY poll_id LIMIT 3'):
        row_cell(main, title)


def type_poll(title, question, answers, label=''):
    """Add Poll as a user fills it: the title straight away, Tab, the question, the placeholder answers
    removed and these typed in the answer dialog, Ok. The new poll's id on the server."""
    app, main = state['app'], state['main']
    desk.click(desk.find(main, 'Add Poll', BUTTON))
    win = desk.window(app, 'Add Poll')
    centred('Add Poll')
    # The title field has the focus: typing goes there.
    desk.type_text(title)
    desk.key('Tab')
    desk.type_text(question)
    snap('Add Poll', 'general ' + label)
    desk.click(desk.find(win, 'Answers', Atspi.Role.PAGE_TAB))
    for placeholder in ('Answer1', 'Answer2', 'Answer3'):
        desk.click(desk.find(win, placeholder))
        desk.click(desk.find(win, 'Delete', BUTTON))
    # Looked up once, outside the loop: each look-up walks the window over the bus.
    add = desk.find(win, 'Add', BUTTON)
    ok = desk.find(win, 'Ok', BUTTON)
    for answer in answers:
        desk.click(add)
        desk.window(app, 'Add Answer')
        centred('Add Answer')
        desk.type_text(answer)
        desk.key('Return')
        desk.window_gone(app, 'Add Answer')
    snap('Add Poll', 'answers ' + label)
    desk.click(ok)
    desk.window_gone(app, 'Add Poll')
    return desk.wait_for('the new poll on the server', lambda: poll_id(title))


def stored_texts(pid):
    """The poll's title, question and answers as the server's database holds them."""
    title, question = DB.rows('SELECT title, question FROM quorvex_polls WHERE poll_id = %s' % pid)[0]
    answers = [r[0] for r in DB.rows('SELECT text FROM quorvex_answers WHERE poll_id = %s ORDER BY position' % pid)]
    return title, question, answers


def add_poll():
    pid = state['poll'] = type_poll(POLL, 'Which colour?', ['Red', 'Blue'])
    texts = stored_texts(pid)
    check(texts == (POLL, 'Which colour?', ['Red', 'Blue']), 'on the server: %s' % (texts,))
    row_cell(state['main'], POLL)


def edit_poll():
    app, main = state['app'], state['main']
    desk.click(row_cell(main, POLL))
    desk.click(desk.find(main, 'Edit Poll', BUTTON))
    win = desk.window(app, 'Edit Poll')
    field(win, 'Question:')
    desk.type_text('Which colour now?')
    desk.key('Return')
    desk.window_gone(app, 'Edit Poll')
    desk.wait_for('the changed question on the server', lambda: DB.value(
        'SELECT question FROM quorvex_polls WHERE poll_id = %s' % state['poll']) == 'Which colour now?')


def preview_and_vote():
    app, main = state['app'], state['main']
    desk.click(row_cell(main, POLL))
    desk.click(desk.find(main, 'Preview Poll', BUTTON))
    win = desk.window(app, 'Preview Poll')
    centred('Preview Poll')
    page = desk.find(win, 'Page')
    desk.wait_for('the poll page to show', lambda: page_drawn(page), timeout=40)
    # Into the page, then as a keyboard user votes: first answer, then the Vote button.
    x, y, w, h = desk.extents(page)
    desk.click_at(x + w - 10, y + h - 10)
    desk.key('Tab')
    desk.key('space')
    desk.key('Tab')
    desk.key('Return')
    desk.wait_for('the vote on the server', lambda: votes_for(state['poll'], 'Red') == 1)
    desk.click(desk.find(win, 'Ok', BUTTON))
    desk.window_gone(app, 'Preview Poll')


def view_results():
    app, main = state['app'], state['main']
    desk.click(row_cell(main, POLL))
    desk.click(desk.find(main, 'View Results', BUTTON))
    win = desk.window(app, 'Preview Results')
    centred('Preview Results')
    address = desk.text_of(desk.find(win, 'Address:', TEXT))
    check(address == '%s/pollresults.php?poll_id=%s' % (ENV['URL'], state['poll']), 'address ' + str(address))
    page = desk.find(win, 'Page')
    desk.wait_for('the results page to show', lambda: page_drawn(page), timeout=40)
    desk.key('Return')
    desk.window_gone(app, 'Preview Results')


def theme_save_as_new():
    app, main = state['app'], state['main']
    desk.click(desk.find(main, 'Add Poll', BUTTON))
    win = desk.window(app, 'Add Poll')
    desk.type_text(THEMED_POLL)
    desk.click(desk.find(win, 'Theme', Atspi.Role.PAGE_TAB))
    snap('Add Poll', 'theme')
    ok = desk.find(win, 'Ok', BUTTON)
    desk.click(desk.find(win, 'Edit Theme', BUTTON))
    editor = desk.window(app, 'Edit Theme')
    centred('Edit Theme')
    field(editor, 'Theme Title:')
    desk.type_text(THEME)
    desk.click(desk.find(editor, 'Save as New', BUTTON))
    desk.window_gone(app, 'Edit Theme')
    theme = desk.wait_for('the new theme on the server', lambda: DB.value(
        'SELECT theme_id FROM quorvex_themes WHERE title = %s' % sql_text(THEME)))
    desk.click(ok)
    desk.window_gone(app, 'Add Poll')
    pid = desk.wait_for('the themed poll on the server', lambda: poll_id(THEMED_POLL))
    used = DB.value('SELECT theme_id FROM quorvex_polls WHERE poll_id = %s' % pid)
    check(used == theme, 'the poll uses theme %s, not the new %s' % (used, theme))
    row_cell(main, THEMED_POLL)


def delete_rows(titles):
    """Ticks these rows by their check boxes, Delete Selected, OK: those polls go, the others stay."""
    app, main = state['app'], state['main']
    others = int(DB.value('SELECT COUNT(*) FROM quorvex_polls')) - len(titles)
    for title in titles:
        x, y, w, h = desk.extents(row_cell(main, title))
        desk.click_at(x + int(12 * desk.SCALE), y + h // 2)  # the row's check box
    desk.click(desk.find(main, 'Delete Selected', BUTTON))
    box = dialog_with(app, 'OK')
    desk.click(desk.find(box, 'OK', BUTTON))
    desk.wait_for('the polls gone from the server', lambda: not any(poll_id(t) for t in titles))
    check(int(DB.value('SELECT COUNT(*) FROM quorvex_polls')) == others, 'the unticked polls changed too')
    desk.wait_for('the rows gone', lambda: not any(desk.find_all(main, t, Atspi.Role.TABLE_CELL) for t in titles))


def tick_and_delete():
    delete_rows((POLL, THEMED_POLL))


# A title, a question and two answers in each script, typed by real keys; the run's number keeps the titles
# apart from an earlier run's.
SCRIPTS = [
    ('Polish', 'Ankieta zażółć gęślą jaźń ' + RUN, 'Który kolor lubisz najbardziej?', ['Żółty', 'Czerwony']),
    ('Russian', 'Опрос: любимый цвет ' + RUN, 'Какой цвет вам нравится больше всего?', ['Красный', 'Зелёный']),
    ('Japanese', '好きな季節アンケート ' + RUN, '一番好きな季節はどれですか？', ['春', '秋（あき）']),
    ('Arabic', 'استطلاع الألوان ' + RUN, 'ما هو لونك المفضل؟', ['أحمر', 'أزرق']),
]


def page_text(url):
    """The page as headless Chromium has built it, as text."""
    profile = tempfile.mkdtemp(dir=os.environ['HOME'])
    try:
        dom = subprocess.run(['chromium', '--headless', '--no-sandbox', '--disable-gpu', '--user-data-dir=' + profile,
                              '--dump-dom', url], capture_output=True, text=True, encoding='utf-8', check=True,
                             timeout=60).stdout
    finally:
        shutil.rmtree(profile, ignore_errors=True)
    return html.unescape(dom)


def nfc(text):
    return unicodedata.normalize('NFC', text)


def four_scripts():
    """Each script typed in Add Poll, stored exactly; Edit Poll shows it and saves it unchanged without a
    character lost; the poll list and the visitor page show it."""
    app, main = state['app'], state['main']
    for script, title, question, answers in SCRIPTS:
        # As typed and stored: in NFC, so that a stored text equal to it is equal to what was typed.
        typed = (nfc(title), nfc(question), [nfc(a) for a in answers])
        pid = type_poll(title, question, answers, script)
        check(stored_texts(pid) == typed, '%s as stored: %s' % (script, stored_texts(pid)))
        desk.click(row_cell(main, title))
        desk.click(desk.find(main, 'Edit Poll', BUTTON))
        win = desk.window(app, 'Edit Poll')
        shown = (desk.text_of(desk.find(win, 'Title:', TEXT)), desk.text_of(desk.find(win, 'Question:', TEXT)))
        check(shown == typed[:2], '%s in Edit Poll: %s' % (script, shown))
        snap('Edit Poll', script)
        desk.key('Return')
        desk.window_gone(app, 'Edit Poll')
        check(stored_texts(pid) == typed, '%s after an unchanged save: %s' % (script, stored_texts(pid)))
        row_cell(main, title)
        page = page_text('%s/pollshow.php?poll_id=%s' % (ENV['URL'], pid))
        # The title is the page's title; the question and the answers are in the form.
        head, _, body = page.partition('<body')
        missing = [t for t in typed[:1] if '<title>%s</title>' % t not in head] + \
            [t for t in (typed[1], *typed[2]) if t not in body]
        check(not missing, '%s: the page lacks %s' % (script, missing))
    snap(MAIN_TITLE, 'four scripts')
    delete_rows([title for _, title, _, _ in SCRIPTS])


def current_site():
    try:
        with open(os.path.join(FOLDER, 'sites.ini'), encoding='utf-8') as f:
            for line in f:
                if line.startswith('current='):
                    return line.strip().split('=', 1)[1]
    except OSError:
        pass
    return None


def sites_by_keyboard():
    """A second site added in Settings, then the keys that switch the list between the two."""
    app, main = state['app'], state['main']
    desk.click(desk.find(main, 'Settings', BUTTON))
    win = desk.window(app, 'Settings')
    desk.click(desk.find(win, 'New...', BUTTON))
    desk.window(app, 'New Site')
    desk.type_text('Desk mirror')
    desk.key('Return')
    desk.window_gone(app, 'New Site')
    win = desk.window(app, 'Settings - Desk mirror')
    snap('Settings - Desk mirror', 'new site')
    for name, value in [('Site URL:', ENV['URL']), ('MYSQL Host:', 'localhost:' + ENV['DB_SOCKET']),
                        ('Polls Database:', ENV['DB_NAME']), ('Database User:', ENV['DB_USER']),
                        ('User Password:', ENV['DB_PASSWORD'])]:
        field(win, name)
        desk.type_text(value)
    desk.key('Return')
    desk.window_gone(app, 'Settings - Desk mirror')
    check(current_site() == 'Desk mirror', 'the new site is not the current one: %s' % current_site())
    sites = os.path.join(FOLDER, 'sites')
    kept = [d for d in os.listdir(sites) if os.path.exists(os.path.join(sites, d, 'pollsettings.dat'))]
    check(kept, 'the first site\'s files are not kept under sites/: %s' % os.listdir(sites))

    desk.click(desk.find(main, 'Refresh', BUTTON))  # the main window has the keys
    desk.key('ctrl+1')
    desk.wait_for('Ctrl+1 to choose the first site', lambda: current_site() not in (None, 'Desk mirror'))
    desk.key('ctrl+Next')
    desk.wait_for('Ctrl+PgDown to choose the next site', lambda: current_site() == 'Desk mirror')
    desk.key('ctrl+Prior')
    desk.wait_for('Ctrl+PgUp to choose the previous site', lambda: current_site() != 'Desk mirror')
    snap(MAIN_TITLE, 'two sites')
    with open(os.path.join(FOLDER, 'pollsettings.dat'), encoding='latin-1') as f:
        check('webserver=' + ENV['URL'] in f.read(), 'the first site lost its Site URL')


def news():
    app, main = state['app'], state['main']
    desk.click(desk.find(main, 'Check News', BUTTON))
    win = desk.window(app, 'News')
    centred('News')
    desk.click(desk.find(win, NEWS_TITLE, Atspi.Role.TABLE_CELL))
    # Reading the item records it as read in the edition file.
    desk.wait_for('LastNewsId in dbsettings.dat', lambda: last_news_id() == state['news_id'])
    desk.key('Return')
    desk.window_gone(app, 'News')


def about():
    app, main = state['app'], state['main']
    desk.click(desk.find(main, 'About', BUTTON))
    title = 'About ' + PRODUCT + '...'
    win = desk.window(app, title)
    centred(title)
    desk.find(win, 'Product Version: 2.0')
    desk.find(win, 'Copyright (c) 2026 Desk Publishing')
    desk.key('Return')
    desk.window_gone(app, title)


def german():
    """The installed program again, with LANGUAGE=de: its own captions in German."""
    close_program()

    def english_copy_gone():
        desktop = desk.Atspi.get_desktop(0)
        names = [desktop.get_child_at_index(i) for i in range(desktop.get_child_count())]
        return not any(a is not None and a.get_name() == 'quorvex' for a in names)
    desk.wait_for('the English copy to leave the accessibility bus', english_copy_gone)
    state['process'] = subprocess.Popen([PROGRAM], cwd=os.environ['HOME'], env=dict(os.environ, LANGUAGE='de'))
    app = state['app'] = desk.application()
    main = state['main'] = desk.window(app, MAIN_TITLE)
    desk.find(main, 'Danke, bitte direkt zum Hauptprogramm', BUTTON)
    desk.key('Return')
    desk.find(main, 'Umfrage hinzufügen', BUTTON)
    desk.click(desk.find(main, 'Einstellungen', BUTTON))
    # With several sites kept, the title names the current one.
    title = 'Einstellungen - %s' % current_site() if current_site() else 'Einstellungen'
    win = desk.window(app, title)
    desk.find(win, 'Verbindung testen', BUTTON)
    desk.key('Escape')
    desk.window_gone(app, title)


def close_program():
    desk.key('alt+F4')  # without a window manager nothing handles it; close as the program does
    process = state['process']
    if process.poll() is None:
        process.terminate()
    process.wait(timeout=20)


def main():
    write_edition()
    add_news()
    desk.Atspi.get_desktop(0).get_child_count()  # starts the accessibility bus before the program
    desk.bind_keys(''.join(''.join((t, q, *a)) for _, t, q, a in SCRIPTS))
    steps = desk.Steps()
    for name, fn in [('start', start_program), ('welcome page', leave_welcome_page), ('settings', settings),
                     ('add poll', add_poll), ('edit poll', edit_poll), ('preview and vote', preview_and_vote),
                     ('view results', view_results), ('theme saved as new', theme_save_as_new),
                     ('tick and delete', tick_and_delete), ('poll in four scripts', four_scripts),
                     ('sites by keyboard', sites_by_keyboard),
                     ('news', news), ('about', about), ('in German', german)]:
        steps.run(name, fn)
    if 'process' in state and state['process'].poll() is None:
        state['process'].terminate()
        state['process'].wait(timeout=20)
    return 1 if steps.failed else 0


if __name__ == '__main__':
    sys.exit(main())
