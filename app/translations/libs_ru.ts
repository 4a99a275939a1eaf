<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QMMultiMedia::PlayListModel</name>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
</context>
<context>
    <name>QMRequest::FtpGuiClient</name>
    <message>
        <source>&amp;Login</source>
        <translation>&amp;Войти</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Перейти</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Хост:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Rfr</source>
        <translation>Обн</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Путь:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>LastModified</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
</context>
<context>
    <name>QMViewer::PreviewArea</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Operations</source>
        <translation>&amp;Операции</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>&amp;Повернуть</translation>
    </message>
    <message>
        <source>&amp;Negate</source>
        <translation>&amp;Негатив</translation>
    </message>
    <message>
        <source>&amp;Contrast/Brightnes/Intensity</source>
        <translation>&amp;Контраст/яркость/насыщенность</translation>
    </message>
    <message>
        <source>Cannot load %1.</source>
        <translation>Не удаётся загрузить %1.</translation>
    </message>
</context>
<context>
    <name>QMViewer::Viewer</name>
    <message>
        <source>&amp;Slide show</source>
        <translation>&amp;Слайд-шоу</translation>
    </message>
</context>
<context>
    <name>QMWidgets::AboutDialog</name>
    <message>
        <source> Info</source>
        <translation> Информация</translation>
    </message>
    <message>
        <source>&amp;Legal Notices</source>
        <translation>&amp;Правовая информация</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Скрыть</translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Сборка:</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Авторское право</translation>
    </message>
</context>
<context>
    <name>QMWidgets::App</name>
    <message>
        <source>&lt;H3&gt;This Application Uses:&lt;/H3&gt;</source>
        <translation>&lt;H3&gt;Это приложение использует:&lt;/H3&gt;</translation>
    </message>
    <message>
        <source>The settings file %1 is not an ordinary file or is too large. The program starts with its default settings and leaves that file as it is.</source>
        <translation>Файл настроек %1 не является обычным файлом или слишком велик. Программа запускается с настройками по умолчанию и оставляет этот файл без изменений.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>QMWidgets::AppMenu</name>
    <message>
        <source>Rate this App</source>
        <translation>Оценить приложение</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Join Us</source>
        <translation>Присоединяйтесь</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>Другие приложения</translation>
    </message>
    <message>
        <source>Contacts Us</source>
        <translation>Связаться с нами</translation>
    </message>
    <message>
        <source>Support Page</source>
        <translation>Страница поддержки</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>QMWidgets::BoundedFile</name>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>Файл больше %1 МБ.</translation>
    </message>
</context>
<context>
    <name>QMWidgets::ComboProgress</name>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
</context>
<context>
    <name>QMWidgets::CommunityButton</name>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
</context>
<context>
    <name>QMWidgets::CssDoc</name>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>Файл не является текстом в UTF-8.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Could not open %1:
%2</source>
        <translation>Не удалось открыть %1:
%2</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>Не удалось сохранить %1:
%2</translation>
    </message>
</context>
<context>
    <name>QMWidgets::CssEditor</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;SetInfo</source>
        <translation>&amp;Задать сведения</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>S&amp;ave As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Сбросить</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Операции</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>CSS Style Editor</source>
        <translation>Редактор стилей CSS</translation>
    </message>
</context>
<context>
    <name>QMWidgets::DirView</name>
    <message>
        <source>Dir View</source>
        <translation>Просмотр папки</translation>
    </message>
</context>
<context>
    <name>QMWidgets::EmailEdit</name>
    <message>
        <source>Send an ecard</source>
        <translation>Отправить открытку</translation>
    </message>
    <message>
        <source>Send an email</source>
        <translation>Отправить письмо</translation>
    </message>
</context>
<context>
    <name>QMWidgets::HelpDialog</name>
    <message>
        <source> Introduction</source>
        <translation> Введение</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Never show on start</source>
        <translation>&amp;Не показывать при запуске</translation>
    </message>
</context>
<context>
    <name>QMWidgets::IconView</name>
    <message>
        <source>&amp;Open In Separate View</source>
        <translation>&amp;Открыть в отдельном окне</translation>
    </message>
</context>
<context>
    <name>QMWidgets::ImageNoteEditor</name>
    <message>
        <source>Drag&amp;Drop this into Skype, Mail, GoogleDrive-Folder etc.</source>
        <translation>Перетащите это в Skype, почту, папку GoogleDrive и т. д.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>MoreApps</source>
        <translation>Другие приложения</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Маркер</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Filled Rectangle</source>
        <translation>Закрашенный прямоугольник</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Размытие</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Овал</translation>
    </message>
    <message>
        <source>Filled Oval</source>
        <translation>Закрашенный овал</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>The changes of the curent image are not saved.
After creation of the new screen shot these changes will be lost.
Continue?</source>
        <translation>Изменения текущего изображения не сохранены.
После создания нового снимка экрана они будут потеряны.
Продолжить?</translation>
    </message>
    <message>
        <source>Do you want to save the current changes to the file?</source>
        <translation>Сохранить текущие изменения в файл?</translation>
    </message>
    <message>
        <source>New
Screen
Shot</source>
        <translation>Новый
снимок
экрана</translation>
    </message>
</context>
<context>
    <name>QMWidgets::ImageNoteWorkArea</name>
    <message>
        <source>Save Picture</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>The picture could not be saved to &quot;%1&quot;.
%2</source>
        <translation>Не удалось сохранить изображение в «%1».
%2</translation>
    </message>
</context>
<context>
    <name>QMWidgets::InputDialog</name>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>QMWidgets::JoinDialog</name>
    <message>
        <source>Join us</source>
        <translation>Присоединяйтесь</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>QMWidgets::JoinReminderDialog</name>
    <message>
        <source>Join Us</source>
        <translation>Присоединяйтесь</translation>
    </message>
</context>
<context>
    <name>QMWidgets::JoinWidget</name>
    <message>
        <source>Join us and stay informed&lt;br&gt;about our</source>
        <translation>Присоединяйтесь и узнавайте первыми&lt;br&gt;о наших</translation>
    </message>
    <message>
        <source>   1. FREE APP Actions&lt;br&gt;</source>
        <translation>   1. БЕСПЛАТНЫХ акциях&lt;br&gt;</translation>
    </message>
    <message>
        <source>   2. APP Updates&lt;br&gt;</source>
        <translation>   2. Обновлениях приложений&lt;br&gt;</translation>
    </message>
    <message>
        <source>   3. New APPs&lt;br&gt;</source>
        <translation>   3. Новых приложениях&lt;br&gt;</translation>
    </message>
    <message>
        <source>   4. Important News&lt;br&gt;</source>
        <translation>   4. Важных новостях&lt;br&gt;</translation>
    </message>
    <message>
        <source>   and more...</source>
        <translation>   и многом другом...</translation>
    </message>
</context>
<context>
    <name>QMWidgets::LicenseDialog</name>
    <message>
        <source>License Agreement</source>
        <translation>Лицензионное соглашение</translation>
    </message>
    <message>
        <source>&amp;Agree</source>
        <translation>&amp;Принимаю</translation>
    </message>
    <message>
        <source>&amp;Disagree</source>
        <translation>&amp;Не принимаю</translation>
    </message>
</context>
<context>
    <name>QMWidgets::LinkDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Do you want to know what you can achieve&lt;BR&gt;with Ostrana?</source>
        <translation>Хотите узнать, чего можно достичь&lt;BR&gt;с Ostrana?</translation>
    </message>
    <message>
        <source>&lt;BR&gt;(Watch the Video Introduction)&lt;/H3&gt;&lt;/CENTER&gt;</source>
        <translation>&lt;BR&gt;(Посмотрите видеовведение)&lt;/H3&gt;&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>Do not show this dialog again</source>
        <translation>Больше не показывать это окно</translation>
    </message>
</context>
<context>
    <name>QMWidgets::MMessageBox</name>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>YesAll</source>
        <translation>Да для всех</translation>
    </message>
    <message>
        <source>NoAll</source>
        <translation>Нет для всех</translation>
    </message>
</context>
<context>
    <name>QMWidgets::MenuButton</name>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
</context>
<context>
    <name>QMWidgets::NoteEditDragPreview</name>
    <message>
        <source>Drag</source>
        <translation>Перетащить</translation>
    </message>
</context>
<context>
    <name>QMWidgets::NoteEditWidget</name>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Уменьшить</translation>
    </message>
</context>
<context>
    <name>QMWidgets::PromoMenuBar</name>
    <message>
        <source>Introduction</source>
        <translation>Введение</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Rate App</source>
        <translation>Оценить</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>Другие приложения</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Join Us</source>
        <translation>Присоединяйтесь</translation>
    </message>
    <message>
        <source>App Menu</source>
        <translation>Меню приложения</translation>
    </message>
</context>
<context>
    <name>QMWidgets::RateReminderDialog</name>
    <message>
        <source>&lt;br&gt;please rate it in the App Store.&lt;br&gt;Thanks!</source>
        <translation>&lt;br&gt;пожалуйста, оцените его в App Store.&lt;br&gt;Спасибо!</translation>
    </message>
    <message>
        <source>&amp;Rate It Now</source>
        <translation>&amp;Оценить сейчас</translation>
    </message>
</context>
<context>
    <name>QMWidgets::ReminderDialog</name>
    <message>
        <source>Help Spread the Word about &quot;</source>
        <translation>Расскажите другим о «</translation>
    </message>
    <message>
        <source>&amp;Maybe Later</source>
        <translation>&amp;Может быть, позже</translation>
    </message>
    <message>
        <source>&amp;Never Ask Me Again</source>
        <translation>&amp;Больше не спрашивать</translation>
    </message>
    <message>
        <source>If you like </source>
        <translation>Если вам нравится </translation>
    </message>
    <message>
        <source>-App,</source>
        <translation>,</translation>
    </message>
</context>
<context>
    <name>QMWidgets::ResolutionSetupWidget</name>
    <message>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
</context>
<context>
    <name>QMWidgets::ScreenCropper</name>
    <message>
        <source>on Desktop</source>
        <translation>на рабочем столе</translation>
    </message>
    <message>
        <source>in Home Location</source>
        <translation>в домашней папке</translation>
    </message>
    <message>
        <source>Select the area you want to crop.
</source>
        <translation>Выделите область, которую нужно вырезать.
</translation>
    </message>
    <message>
        <source>The image file will be saved </source>
        <translation>Файл изображения будет сохранён </translation>
    </message>
    <message>
        <source>Hold [ALT] to go, after screenshot is done, to its location
</source>
        <translation>Удерживайте [ALT], чтобы после снимка открыть его папку
</translation>
    </message>
    <message>
        <source>Press [ESC] to cancel this operation</source>
        <translation>Нажмите [ESC] для отмены</translation>
    </message>
    <message>
        <source>Select the area you want to crop. 
</source>
        <translation>Выделите область, которую нужно вырезать. 
</translation>
    </message>
    <message>
        <source>(to cancel this operation press ESC button)</source>
        <translation>(для отмены нажмите ESC)</translation>
    </message>
    <message>
        <source>there is no cropped picture</source>
        <translation>нет вырезанного изображения</translation>
    </message>
    <message>
        <source>Could not save the picture %1: %2</source>
        <translation>Не удалось сохранить изображение %1: %2</translation>
    </message>
</context>
<context>
    <name>QMWidgets::ScreenMeasurer</name>
    <message>
        <source>Drag over the area you want to measure.
</source>
        <translation>Выделите мышью область, которую нужно измерить.
</translation>
    </message>
    <message>
        <source>Its width and height in pixels show while you drag.
</source>
        <translation>Пока вы тянете, видны её ширина и высота в пикселях.
</translation>
    </message>
    <message>
        <source>Press [ESC] to stop measuring</source>
        <translation>Нажмите [ESC], чтобы закончить измерение</translation>
    </message>
</context>
<context>
    <name>QMWidgets::SearchFilter</name>
    <message>
        <source>Search Filter</source>
        <translation>Фильтр поиска</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Поиск:</translation>
    </message>
</context>
<context>
    <name>QMWidgets::SettingsDialog</name>
    <message>
        <source> Settings</source>
        <translation> Настройки</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Save the Settings</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Load the Settings</source>
        <translation>Загрузить настройки</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Сохранение настроек</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>Не удалось сохранить настройки в %1:
%2</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Загрузка настроек</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>The settings could not be read from %1:
%2</source>
        <translation>Не удалось прочитать настройки из %1:
%2</translation>
    </message>
    <message>
        <source>%1 is not a readable settings file (%2). Nothing was loaded.</source>
        <translation>%1 не является читаемым файлом настроек (%2). Ничего не загружено.</translation>
    </message>
    <message>
        <source>%1 is damaged (%2). Only the settings before that point were loaded.</source>
        <translation>Файл %1 повреждён (%2). Загружены только настройки до этого места.</translation>
    </message>
    <message>
        <source>These settings occur more than once; the last of each was loaded: %1.</source>
        <translation>Эти настройки встречаются несколько раз; загружено последнее значение каждой: %1.</translation>
    </message>
</context>
<context>
    <name>QMWidgets::TellDialog</name>
    <message>
        <source>If you like&lt;br&gt;&quot;</source>
        <translation>Если вам нравится&lt;br&gt;«</translation>
    </message>
    <message>
        <source>&lt;br&gt;please share it with your friends.&lt;br&gt;Thanks!</source>
        <translation>&lt;br&gt;пожалуйста, поделитесь им с друзьями.&lt;br&gt;Спасибо!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>QMWidgets::TellReminderDialog</name>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>&lt;br&gt;Share it with Your Friends.&lt;br&gt;Thanks!</source>
        <translation>&lt;br&gt;Поделитесь им с друзьями.&lt;br&gt;Спасибо!</translation>
    </message>
</context>
<context>
    <name>QMWidgets::TopWidget</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
</context>
<context>
    <name>QMWidgets::Updater</name>
    <message>
        <source>&lt;H1&gt;&lt;CENTER&gt;Searching for the updates&lt;BR&gt;Please, wait ...&lt;/CENTER&gt;&lt;/H1&gt;</source>
        <translation>&lt;H1&gt;&lt;CENTER&gt;Поиск обновлений&lt;BR&gt;Пожалуйста, подождите...&lt;/CENTER&gt;&lt;/H1&gt;</translation>
    </message>
    <message>
        <source>No internet connection is available.
Try to go to the update web page?</source>
        <translation>Нет подключения к интернету.
Перейти на страницу обновлений?</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;You are using the latest version available.&lt;BR&gt;Go to the updates web page?&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;У вас последняя доступная версия.&lt;BR&gt;Перейти на страницу обновлений?&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>The newer version of Ostrana is available.
Go to the updates web page?</source>
        <translation>Доступна новая версия Ostrana.
Перейти на страницу обновлений?</translation>
    </message>
</context>
<context>
    <name>QMWidgets::UpdaterDialog</name>
    <message>
        <source> Updates Notification</source>
        <translation> Уведомление об обновлениях</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Check for updates on start</source>
        <translation>Проверять обновления при запуске</translation>
    </message>
</context>
<context>
    <name>QMWidgets::VirtualResolutionDialog</name>
    <message>
        <source>Virtual Resolution Mode</source>
        <translation>Режим виртуального разрешения</translation>
    </message>
    <message>
        <source>Normal Model</source>
        <translation>Обычный режим</translation>
    </message>
    <message>
        <source>Virtual Resolution</source>
        <translation>Виртуальное разрешение</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Размер окна</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>OpenGL Acceleration</source>
        <translation>Ускорение OpenGL</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Monday</source>
        <translation>понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>воскресенье</translation>
    </message>
    <message>
        <source>January</source>
        <translation>январь</translation>
    </message>
    <message>
        <source>February</source>
        <translation>февраль</translation>
    </message>
    <message>
        <source>March</source>
        <translation>март</translation>
    </message>
    <message>
        <source>April</source>
        <translation>апрель</translation>
    </message>
    <message>
        <source>May</source>
        <translation>май</translation>
    </message>
    <message>
        <source>June</source>
        <translation>июнь</translation>
    </message>
    <message>
        <source>July</source>
        <translation>июль</translation>
    </message>
    <message>
        <source>August</source>
        <translation>август</translation>
    </message>
    <message>
        <source>September</source>
        <translation>сентябрь</translation>
    </message>
    <message>
        <source>October</source>
        <translation>октябрь</translation>
    </message>
    <message>
        <source>November</source>
        <translation>ноябрь</translation>
    </message>
    <message>
        <source>December</source>
        <translation>декабрь</translation>
    </message>
    <message>
        <source>The Ram</source>
        <translation>Овен</translation>
    </message>
    <message>
        <source>The Bull</source>
        <translation>Телец</translation>
    </message>
    <message>
        <source>The Twins</source>
        <translation>Близнецы</translation>
    </message>
    <message>
        <source>The Crab</source>
        <translation>Рак</translation>
    </message>
    <message>
        <source>The Lion</source>
        <translation>Лев</translation>
    </message>
    <message>
        <source>The Maiden</source>
        <translation>Дева</translation>
    </message>
    <message>
        <source>The Scales</source>
        <translation>Весы</translation>
    </message>
    <message>
        <source>The Scorpion</source>
        <translation>Скорпион</translation>
    </message>
    <message>
        <source>The Archer</source>
        <translation>Стрелец</translation>
    </message>
    <message>
        <source>The Sea-Goat</source>
        <translation>Козерог</translation>
    </message>
    <message>
        <source>The Water-Bearer</source>
        <translation>Водолей</translation>
    </message>
    <message>
        <source>The Fishes</source>
        <translation>Рыбы</translation>
    </message>
</context>
<context>
    <name>REDerur::BaseMainPage</name>
    <message>
        <source>Must Have</source>
        <translation>Обязательно</translation>
    </message>
    <message>
        <source>Nice to Have</source>
        <translation>Полезно</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Читать</translation>
    </message>
    <message>
        <source>Hear</source>
        <translation>Слушать</translation>
    </message>
    <message>
        <source>See</source>
        <translation>Смотреть</translation>
    </message>
    <message>
        <source>Wikipedia</source>
        <translation>Википедия</translation>
    </message>
</context>
<context>
    <name>REDerur::BassGuitarTuner</name>
    <message>
        <source>5 Strings</source>
        <translation>5 струн</translation>
    </message>
    <message>
        <source>4 Strings</source>
        <translation>4 струны</translation>
    </message>
</context>
<context>
    <name>REDerur::BoardBase</name>
    <message>
        <source>Find Note</source>
        <translation>Найти ноту</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Тренировка</translation>
    </message>
</context>
<context>
    <name>REDerur::ChordBaseView</name>
    <message>
        <source>Drag&amp;Drop this picture to any editor</source>
        <translation>Перетащите это изображение в любой редактор</translation>
    </message>
</context>
<context>
    <name>REDerur::FavoritesDeleteDlg</name>
    <message>
        <source>Delete the chords</source>
        <translation>Удалить аккорды</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
</context>
<context>
    <name>REDerur::GuitarBoard</name>
    <message>
        <source>Find Note</source>
        <translation>Найти ноту</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Тренировка</translation>
    </message>
</context>
<context>
    <name>REDerur::MetronomeControls</name>
    <message>
        <source>Largo</source>
        <translation>Ларго</translation>
    </message>
    <message>
        <source>38-56</source>
        <translation>38-56</translation>
    </message>
    <message>
        <source>Adagio</source>
        <translation>Адажио</translation>
    </message>
    <message>
        <source>57-70</source>
        <translation>57-70</translation>
    </message>
    <message>
        <source>Andante</source>
        <translation>Анданте</translation>
    </message>
    <message>
        <source>71-96</source>
        <translation>71-96</translation>
    </message>
    <message>
        <source>Moderato</source>
        <translation>Модерато</translation>
    </message>
    <message>
        <source>97-108</source>
        <translation>97-108</translation>
    </message>
    <message>
        <source>Allegro</source>
        <translation>Аллегро</translation>
    </message>
    <message>
        <source>109-168</source>
        <translation>109-168</translation>
    </message>
    <message>
        <source>Presto</source>
        <translation>Престо</translation>
    </message>
    <message>
        <source>169-208</source>
        <translation>169-208</translation>
    </message>
    <message>
        <source>Visible Tick</source>
        <translation>Видимый удар</translation>
    </message>
    <message>
        <source>Audiable Tick</source>
        <translation>Слышимый удар</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Диапазон</translation>
    </message>
</context>
<context>
    <name>REDerur::ModesPanel</name>
    <message>
        <source>Modes</source>
        <translation>Режимы</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Must Have</source>
        <translation>Обязательно</translation>
    </message>
    <message>
        <source>Nice to Have</source>
        <translation>Полезно</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Читать</translation>
    </message>
    <message>
        <source>Hear</source>
        <translation>Слушать</translation>
    </message>
    <message>
        <source>See</source>
        <translation>Смотреть</translation>
    </message>
    <message>
        <source>Wikipedia</source>
        <translation>Википедия</translation>
    </message>
</context>
<context>
    <name>REDerur::NotesLernReportDialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;&lt;H2&gt;No report data is available&lt;/H2&gt;&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;&lt;H2&gt;Нет данных для отчёта&lt;/H2&gt;&lt;/CENTER&gt;</translation>
    </message>
</context>
<context>
    <name>REDerur::NotesLernStatistic</name>
    <message>
        <source>Full Report</source>
        <translation>Полный отчёт</translation>
    </message>
</context>
<context>
    <name>REDerur::NotesTrainerWidget</name>
    <message>
        <source>C
(do)</source>
        <translation>C
(до)</translation>
    </message>
    <message>
        <source>C#
D</source>
        <translation>C#
D</translation>
    </message>
    <message>
        <source>D
(re)</source>
        <translation>D
(ре)</translation>
    </message>
    <message>
        <source>D#
E</source>
        <translation>D#
E</translation>
    </message>
    <message>
        <source>E
(mi)</source>
        <translation>E
(ми)</translation>
    </message>
    <message>
        <source>F
(fa)</source>
        <translation>F
(фа)</translation>
    </message>
    <message>
        <source>F#
G</source>
        <translation>F#
G</translation>
    </message>
    <message>
        <source>G
(sol)</source>
        <translation>G
(соль)</translation>
    </message>
    <message>
        <source>G#
A</source>
        <translation>G#
A</translation>
    </message>
    <message>
        <source>A
(la)</source>
        <translation>A
(ля)</translation>
    </message>
    <message>
        <source>A#
B</source>
        <translation>A#
B</translation>
    </message>
    <message>
        <source>B
(si)</source>
        <translation>B
(си)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
</context>
<context>
    <name>REDerur::NotesWidget</name>
    <message>
        <source>do</source>
        <translation>до</translation>
    </message>
    <message>
        <source>re</source>
        <translation>ре</translation>
    </message>
    <message>
        <source>mi</source>
        <translation>ми</translation>
    </message>
    <message>
        <source>fa</source>
        <translation>фа</translation>
    </message>
    <message>
        <source>sol</source>
        <translation>соль</translation>
    </message>
    <message>
        <source>la</source>
        <translation>ля</translation>
    </message>
    <message>
        <source>si</source>
        <translation>си</translation>
    </message>
</context>
<context>
    <name>REDerur::TrainingNotesFinder</name>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Please, stop the training to be able to do other actions.</source>
        <translation>Пожалуйста, остановите тренировку, чтобы выполнять другие действия.</translation>
    </message>
</context>
<context>
    <name>REDerur::Transposer</name>
    <message>
        <source>Sound On</source>
        <translation>Звук вкл.</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Транспонировать</translation>
    </message>
    <message>
        <source>Add chord</source>
        <translation>Добавить аккорд</translation>
    </message>
    <message>
        <source>Remove selected chord</source>
        <translation>Удалить выбранный аккорд</translation>
    </message>
    <message>
        <source>Sound Off</source>
        <translation>Звук выкл.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The favorites could not be stored: the settings can not be written.</source>
        <translation>Не удалось сохранить избранное: настройки невозможно записать.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новый</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Сохранить...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Удалить...</translation>
    </message>
    <message>
        <source>Save Favorite</source>
        <translation>Сохранить в избранное</translation>
    </message>
    <message>
        <source>Favorite&apos;s Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Can not create the favorite without name</source>
        <translation>Нельзя сохранить избранное без названия</translation>
    </message>
    <message>
        <source>The favorite&apos;s name can not contain &quot;:&quot;</source>
        <translation>Название не может содержать «:»</translation>
    </message>
    <message>
        <source>Remove the favorite:
 &quot;</source>
        <translation>Удалить из избранного:
 «</translation>
    </message>
    <message>
        <source>&quot;?</source>
        <translation>»?</translation>
    </message>
</context>
<context>
    <name>REDerur::TunersCommonPanel</name>
    <message>
        <source>Pitch</source>
        <translation>Строй</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>A4:415Hz (Baroque Pitch)</source>
        <translation>A4:415Hz (барочный строй)</translation>
    </message>
    <message>
        <source>A4:430Hz (Scintific Pitch)</source>
        <translation>A4:430Hz (научный строй)</translation>
    </message>
    <message>
        <source>A4:435Hz (France1859 Pitch)</source>
        <translation>A4:435Hz (Франция, 1859)</translation>
    </message>
    <message>
        <source>A4:439Hz (New Philarmonic Pitch)</source>
        <translation>A4:439Hz (новый филармонический строй)</translation>
    </message>
    <message>
        <source>A4:440Hz (Concert Pitch)</source>
        <translation>A4:440Hz (концертный строй)</translation>
    </message>
    <message>
        <source>A4:442Hz (Boston Symphony Orchestra Pitch)</source>
        <translation>A4:442Hz (строй Бостонского симфонического оркестра)</translation>
    </message>
    <message>
        <source>A4:443Hz (New Berliner Philharmonic Pitch)</source>
        <translation>A4:443Hz (новый строй Берлинской филармонии)</translation>
    </message>
    <message>
        <source>A4:445Hz (Old Berliner Philharmonic Pitch)</source>
        <translation>A4:445Hz (старый строй Берлинской филармонии)</translation>
    </message>
    <message>
        <source>A4:452Hz (Old Philarmonic Pitch)</source>
        <translation>A4:452Hz (старый филармонический строй)</translation>
    </message>
    <message>
        <source>A4:460Hz (Renaissance Pitch)</source>
        <translation>A4:460Hz (строй эпохи Возрождения)</translation>
    </message>
    <message>
        <source>Rate this App</source>
        <translation>Оценить приложение</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Присоединиться</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>Другие приложения</translation>
    </message>
    <message>
        <source>Contacts Us</source>
        <translation>Связаться с нами</translation>
    </message>
    <message>
        <source>Support Page</source>
        <translation>Страница поддержки</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>A4:</source>
        <translation>A4:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Гц</translation>
    </message>
</context>
<context>
    <name>REDerur::TunersExplorer</name>
    <message>
        <source>&lt;center&gt;Violin&lt;/center&gt;</source>
        <translation>&lt;center&gt;Скрипка&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Viola&lt;/center&gt;</source>
        <translation>&lt;center&gt;Альт&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Cello&lt;/center&gt;</source>
        <translation>&lt;center&gt;Виолончель&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;DoubleBass&lt;/center&gt;</source>
        <translation>&lt;center&gt;Контрабас&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Guitar&lt;/center&gt;</source>
        <translation>&lt;center&gt;Гитара&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;BassGuitar&lt;/center&gt;</source>
        <translation>&lt;center&gt;Бас-гитара&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Ukulele&lt;/center&gt;</source>
        <translation>&lt;center&gt;Укулеле&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Banjo&lt;/center&gt;</source>
        <translation>&lt;center&gt;Банджо&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Mandolin&lt;/center&gt;</source>
        <translation>&lt;center&gt;Мандолина&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Balalaika&lt;/center&gt;</source>
        <translation>&lt;center&gt;Балалайка&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Dombra&lt;/center&gt;</source>
        <translation>&lt;center&gt;Домбра&lt;/center&gt;</translation>
    </message>
</context>
</TS>
